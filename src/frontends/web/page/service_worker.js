// Keeps Palmora working offline: every file of the page is fetched from the server when
// it answers (so a new build is used at once) and kept; without a connection the kept
// copy is served.
'use strict';
const CACHE = 'palmora';
const FILES = ['./', 'index.html', 'palmora.js', 'palmora.wasm', 'palmora.data', 'manifest.webmanifest',
               'icons/palmora.svg', 'icons/palmora-32.png', 'icons/palmora-192.png', 'icons/palmora-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => event.waitUntil(self.clients.claim()));

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(
    fetch(event.request)
      .then((response) => {
        if (response.ok) {
          const copy = response.clone();
          caches.open(CACHE).then((cache) => cache.put(event.request, copy));
        }
        return response;
      })
      .catch(() => caches.match(event.request, { ignoreSearch: true })
        .then((kept) => kept || Response.error())));
});
