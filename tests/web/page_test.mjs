// Palmora's web page in headless Chromium (the system's, driven over the DevTools
// protocol): the page is served from a local server, keys are typed or tapped into
// it, and its canvas is compared pixel for pixel with the picture of the headless
// runner's snapshot after the same key script, scaled to the canvas's size with the
// same filter.
//
//   node page_test.mjs --page DIR --picture-tool EXE --data DIR [--data DIR...] [--chromium EXE]
//
// --page: the built page folder; --picture-tool: palmora-snapshot-picture;
// --data: a folder of the shipped files the page preloads (the native build's share/palmora). Exit status 0 when every test passed,
// 1 when one failed, 77 when Chromium cannot start (the tests are skipped).
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const SKIPPED = 77;
const options = parseArguments(process.argv.slice(2));
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'palmora-web-test-'));

function parseArguments(args) {
  const result = { chromium: '/usr/bin/chromium', data: [] };
  for (let i = 0; i < args.length; i += 2) {
    const name = args[i].replace(/^--/, '').replace(/-(.)/g, (_, c) => c.toUpperCase());
    if (!(name in { page: 1, pictureTool: 1, data: 1, chromium: 1 }) || args[i + 1] === undefined) {
      console.error(`page_test: unknown or incomplete argument ${args[i]}`);
      process.exit(2);
    }
    if (name === 'data') result.data.push(path.resolve(args[i + 1]));
    else result[name] = path.resolve(args[i + 1]);
  }
  for (const needed of ['page', 'pictureTool', 'data']) {
    if (!result[needed] || result[needed].length === 0) {
      console.error(`page_test: --${needed.replace(/[A-Z]/g, (c) => '-' + c.toLowerCase())} is required`);
      process.exit(2);
    }
  }
  return result;
}

// ---- the local server: the page folder as any static server gives it

const TYPES = {
  '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.svg': 'image/svg+xml',
};

function serve(root) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = path.join(root, name.endsWith('/') ? name + 'index.html' : name);
    if (!file.startsWith(root) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// ---- what the headless runner shows after a key script

// Runs the key script (with the program's arguments) through the headless runner in
// dir (made and seeded with the shipped files when new) and returns the pictures of
// its last snapshot, with the cursor on and off, scaled to size ({ width, height }) as
// the page scales them, as base64 PNGs.
function expectedPicture(name, keys, dir, size, args = []) {
  if (!fs.existsSync(dir)) {
    fs.mkdirSync(dir);
    for (const folder of options.data) {
      for (const file of fs.readdirSync(folder)) {
        const from = path.join(folder, file);
        if (file !== 'README.md' && file !== 'CMakeLists.txt' && fs.statSync(from).isFile()) {
          fs.copyFileSync(from, path.join(dir, file));
        }
      }
    }
  }
  const script = path.join(scratch, `${name}.keys`);
  fs.writeFileSync(script, keys.join(' ') + '\n');
  const prefix = path.join(scratch, name);
  execFileSync(options.pictureTool, ['--size', `${size.width}x${size.height}`, script, prefix, ...args],
               { cwd: dir, stdio: 'inherit' });
  return ['on', 'off'].map((phase) => fs.readFileSync(`${prefix}.${phase}.png`).toString('base64'));
}

// ---- driving the page

const KEY_NAMES = { Esc: 'Escape', Up: 'ArrowUp', Down: 'ArrowDown', Left: 'ArrowLeft', Right: 'ArrowRight' };

async function waitForKeyWait(page) {
  await page.waitForFunction(() => document.getElementById('screen').dataset.waiting === 'key',
                             { timeout: 20000, polling: 20 });
}

// Types the keys of a key script (named keys and single characters), each once the
// program waits for a key, as the headless runner types untimed keys.
async function type(page, keys) {
  for (const key of keys) {
    await waitForKeyWait(page);
    await page.keyboard.press(KEY_NAMES[key] || key);
  }
}

// The canvas's size once the program has shown its picture: it shows it before it waits
// for a key. (Before that the canvas has the browser's default size, 300 x 150.)
async function canvasSize(page) {
  await waitForKeyWait(page);
  return page.$eval('#screen', (canvas) => ({ width: canvas.width, height: canvas.height }));
}

// Compares the canvas with each expected picture; null when one equals it, else why not.
function canvasDifference(page, expected) {
  return page.evaluate(async (pictures) => {
    const canvas = document.getElementById('screen');
    if (!canvas.width) return 'the canvas shows nothing yet';
    const actual = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let why = '';
    for (const picture of pictures) {
      const blob = await (await fetch('data:image/png;base64,' + picture)).blob();
      const bitmap = await createImageBitmap(blob, { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
      if (bitmap.width !== canvas.width || bitmap.height !== canvas.height) {
        why = `the canvas is ${canvas.width}x${canvas.height}, the snapshot ${bitmap.width}x${bitmap.height}`;
        continue;
      }
      const scratch = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = scratch.getContext('2d');
      context.drawImage(bitmap, 0, 0);
      const wanted = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
      let differing = 0;
      let first = -1;
      for (let i = 0; i < wanted.length; i += 4) {
        if (actual[i] !== wanted[i] || actual[i + 1] !== wanted[i + 1] || actual[i + 2] !== wanted[i + 2]) {
          if (first < 0) first = i / 4;
          ++differing;
        }
      }
      if (differing === 0) return null;
      why = `${differing} pixels differ, the first at ${first % canvas.width},${Math.floor(first / canvas.width)}`;
    }
    return why;
  }, expected);
}

// Waits until the canvas shows the expected picture (the program may still be drawing
// the screen); on failure keeps the canvas as a PNG beside the expected pictures.
async function expectCanvas(page, name, expected) {
  const deadline = Date.now() + 15000;
  let why = '';
  while (Date.now() < deadline) {
    why = await canvasDifference(page, expected);
    if (why === null) return;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  const kept = path.join(scratch, `${name}.canvas.png`);
  const url = await page.evaluate(() => document.getElementById('screen').toDataURL('image/png'));
  fs.writeFileSync(kept, Buffer.from(url.split(',')[1], 'base64'));
  throw new Error(`${name}: the canvas is not the headless runner's snapshot: ${why} ` +
                  `(canvas kept as ${kept}, snapshots as ${path.join(scratch, name)}.on/off.png)`);
}

async function openPage(context, url, viewport = { width: 1400, height: 1000 }) {
  const page = await context.newPage();
  page.on('pageerror', (error) => console.log(`  page error: ${error.message}`));
  await page.setViewport(viewport);
  await page.goto(url, { waitUntil: 'load' });
  return page;
}

// Taps the on-screen keyboard's buttons for the keys of a key script, each once the
// program waits for a key.
async function tap(page, keys) {
  for (const key of keys) {
    await waitForKeyWait(page);
    const button = await page.$(`#keyboard button[data-key="${KEY_NAMES[key] || key}"]`);
    if (!button) throw new Error(`the on-screen keyboard has no key ${key}`);
    await button.tap();
  }
}

// How much of the largest 4:3 rectangle of the picture's area the canvas covers, and
// whether it is shown at one canvas pixel a device pixel.
function canvasFill(page) {
  return page.evaluate(() => {
    const area = document.getElementById('area');
    const canvas = document.getElementById('screen');
    const ratio = window.devicePixelRatio;
    const width = area.clientWidth * ratio, height = area.clientHeight * ratio;
    const fitted = Math.min(width, height * 4 / 3) * Math.min(height, width * 3 / 4);
    const shown = canvas.getBoundingClientRect();
    return {
      fill: (canvas.width * canvas.height) / fitted,
      oneToOne: Math.abs(shown.width * ratio - canvas.width) < 1 && Math.abs(shown.height * ratio - canvas.height) < 1,
    };
  });
}

// ---- the tests

const NOTICES = ['Enter'];   // the first-run notice: no palmo.cfg yet
const SETUP = ['s', 'Down', 'Enter', 'Down', 'Down', 'Enter', 'Esc', 'y'];   // a new text background, saved
// The adapter set to VGA for this session (not saved), then Letters mode and the sign of b.
const VGA = ['s', ...Array(10).fill('Down'), 'Enter', 'Down', 'Down', 'Enter', 'Esc', 'n'];
const LETTERS_B = ['l', 'b'];

const tests = [
  ['the main menu equals the headless runner\'s, and is drawn again for a new pixel ratio', async ({ context, url, report }) => {
    const dir = path.join(scratch, 'menu');
    const started = Date.now();
    const page = await context.newPage();
    // Headless Chromium changes its emulated pixel ratio without telling the page's
    // media queries, as a browser does when the page is zoomed or moved to another
    // screen: the queries are kept so that the test can tell them.
    await page.evaluateOnNewDocument(() => {
      const matchMedia = window.matchMedia.bind(window);
      window.resolutionQueries = [];
      window.matchMedia = (query) => {
        const list = matchMedia(query);
        if (/resolution/.test(query)) window.resolutionQueries.push(list);
        return list;
      };
    });
    await page.setViewport({ width: 1400, height: 1000 });
    await page.goto(url, { waitUntil: 'load' });
    await waitForKeyWait(page);
    report.firstScreenMs = Date.now() - started;
    await type(page, NOTICES);
    const size = await canvasSize(page);
    await expectCanvas(page, 'menu', expectedPicture('menu', NOTICES, dir, size));

    await page.setViewport({ width: 1400, height: 1000, deviceScaleFactor: 2 });
    await page.evaluate(() => window.resolutionQueries.forEach((list) => list.dispatchEvent(new Event('change'))));
    await page.waitForFunction((width) => document.getElementById('screen').width > width, { timeout: 10000 },
                               size.width);
    const doubled = await canvasSize(page);
    if (Math.abs(doubled.width - 2 * size.width) > 8) {
      throw new Error(`at twice the pixel ratio the canvas is ${doubled.width} wide, not about ${2 * size.width}`);
    }
    await expectCanvas(page, 'menu-doubled', expectedPicture('menu', NOTICES, dir, doubled));
  }],

  ['at 1920 x 970 a sign in Letters mode on VGA equals the headless runner\'s and fills the space', async ({ context, url }) => {
    const keys = [...NOTICES, ...VGA, ...LETTERS_B];
    const page = await openPage(context, url, { width: 1920, height: 970 });
    await type(page, NOTICES);
    const menuSize = await canvasSize(page);
    await type(page, [...VGA, ...LETTERS_B]);
    const size = await canvasSize(page);
    await expectCanvas(page, 'letters-vga', expectedPicture('letters-vga', keys, path.join(scratch, 'letters-vga'), size));
    if (size.width !== menuSize.width || size.height !== menuSize.height) {
      throw new Error(`the sign screen is ${size.width}x${size.height}, the menu ${menuSize.width}x${menuSize.height}`);
    }
    const shown = await canvasFill(page);
    if (shown.fill < 0.8 || !shown.oneToOne) throw new Error(`the sign screen is shown as ${JSON.stringify(shown)}`);
  }],

  ['on a phone, the on-screen keys reach a Letters sign that equals the headless runner\'s', async ({ context, url }) => {
    const keys = [...NOTICES, ...LETTERS_B];
    const page = await openPage(context, url,
                                { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 3 });
    await page.waitForSelector('#keyboard:not([hidden])', { timeout: 20000 });
    await tap(page, keys);
    const size = await canvasSize(page);
    await expectCanvas(page, 'letters-touch', expectedPicture('letters-touch', keys, path.join(scratch, 'touch'), size));
    // The picture as wide as the screen, the keys under it.
    const layout = await page.evaluate(() => {
      const picture = document.getElementById('screen').getBoundingClientRect();
      const keyboard = document.getElementById('keyboard').getBoundingClientRect();
      return { left: picture.left, width: picture.width, bottom: picture.bottom, keysTop: keyboard.top,
               keysBottom: keyboard.bottom, height: window.innerHeight };
    });
    if (layout.left !== 0 || Math.abs(layout.width - 390) > 0.5 || layout.keysTop < layout.bottom ||
        layout.keysBottom > layout.height) {
      throw new Error(`the picture and the keys are laid out as ${JSON.stringify(layout)}`);
    }
    // A held key repeats while it is held, and only then.
    const sent = () => page.$eval('#keyboard', (keyboard) => Number(keyboard.dataset.keys));
    const before = await sent();
    const held = await (await page.$('#keyboard button[data-key="c"]')).touchStart();
    await new Promise((resolve) => setTimeout(resolve, 1200));
    await held.end();
    const during = (await sent()) - before;
    await new Promise((resolve) => setTimeout(resolve, 400));
    const after = (await sent()) - before;
    if (during < 4 || after !== during) throw new Error(`a held key sent ${during} keys, then ${after - during} more`);
  }],

  ['?args=1 gives the Letters prompt without the letter typed', async ({ context, url }) => {
    const keys = [...NOTICES, ...VGA, ...LETTERS_B];
    const page = await openPage(context, url + '?args=1');
    await type(page, keys);
    const size = await canvasSize(page);
    const withArgument = expectedPicture('letters-args', keys, path.join(scratch, 'letters-args'), size, ['1']);
    const without = expectedPicture('letters-echo', keys, path.join(scratch, 'letters-echo'), size);
    if (withArgument[0] === without[0]) throw new Error('the argument 1 changes nothing in the headless runner');
    await expectCanvas(page, 'letters-args', withArgument);
  }],

  ['a wrong answer in the Quiz rings the bell, then the sound is suspended', async ({ context, url }) => {
    const page = await openPage(context, url);
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await type(page, [...NOTICES, 'q']);
    // Every letter in turn: all but the one asked for are wrong.
    await type(page, [...'abcdefghijklmnopqrstuvwxyz']);
    const state = () => page.$eval('#screen', (canvas) => ({ ...canvas.dataset }));
    try {
      await page.waitForFunction(() => {
        const data = document.getElementById('screen').dataset;
        return Number(data.tones) >= 1 && data.audio === 'suspended';
      }, { timeout: 10000, polling: 50 });
    } catch (error) {
      throw new Error(`the bell did not sound and stop: ${JSON.stringify(await state())}`);
    }
    if (errors.length > 0) throw new Error(`page errors: ${errors.join('; ')}`);
  }],

  ['Setup\'s saved settings survive a reload', async ({ context, url }) => {
    const dir = path.join(scratch, 'setup');
    const page = await openPage(context, url);
    const size = await canvasSize(page);
    const saved = expectedPicture('setup-saved', [...NOTICES, ...SETUP], dir, size);
    const reloaded = expectedPicture('setup-reloaded', [], dir, size);   // straight to the main menu
    await type(page, [...NOTICES, ...SETUP]);
    await expectCanvas(page, 'setup-saved', saved);
    await waitForKeyWait(page);   // written to the browser's storage before the menu waits
    await page.reload({ waitUntil: 'load' });
    await waitForKeyWait(page);
    await expectCanvas(page, 'setup-reloaded', reloaded);
  }],

  ['without storage the page says so and the program runs', async ({ context, url }) => {
    const page = await context.newPage();
    await page.setViewport({ width: 1400, height: 1000 });
    await page.evaluateOnNewDocument(() => {
      Object.defineProperty(window, 'indexedDB', {
        get() { throw new DOMException('storage is turned off', 'SecurityError'); },
      });
    });
    await page.goto(url, { waitUntil: 'load' });
    await type(page, NOTICES);
    const size = await canvasSize(page);
    await expectCanvas(page, 'menu-without-storage', expectedPicture('menu', NOTICES, path.join(scratch, 'menu'), size));
    const notice = await page.$eval('#notice', (element) => (element.hidden ? '' : element.textContent));
    if (!/settings/.test(notice)) throw new Error(`no notice about the settings (notice: "${notice}")`);
  }],

  ['the link under the screen starts the practice, whose log survives a reload', async ({ context, url }) => {
    const page = await openPage(context, url);
    const link = await page.$eval('#menu-keys a', (a) => a.getAttribute('href'));
    if (link !== '?practice') throw new Error(`the keys line links to "${link}", not to the practice`);
    await page.goto(new URL(link, url).href, { waitUntil: 'load' });
    // The first-run notice, then the first word answered wrong twice: "It was: ..." waits.
    await type(page, [...NOTICES, 'x', 'Enter', 'x', 'Enter']);
    await waitForKeyWait(page);
    // The log as the browser keeps it: IndexedDB's record of /settings/practice.log.
    const storedLog = () => page.evaluate(() => new Promise((resolve) => {
      const opened = indexedDB.open('/settings');
      opened.onerror = () => resolve('(the storage cannot be opened)');
      opened.onsuccess = () => {
        try {
          const read = opened.result.transaction('FILE_DATA', 'readonly').objectStore('FILE_DATA')
                                    .get('/settings/practice.log');
          read.onerror = () => resolve('(practice.log cannot be read)');
          read.onsuccess = () => resolve(read.result ? new TextDecoder().decode(read.result.contents)
                                                     : '(no practice.log is stored)');
        } catch (e) {
          resolve(`(the storage cannot be read: ${e.message})`);
        }
      };
    }));
    const missed = /^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ\t[A-Z]+\t1\.0\tmissed\n$/;
    const stored = await storedLog();
    if (!missed.test(stored)) throw new Error(`the stored log is not one missed word: ${JSON.stringify(stored)}`);
    // After a reload the program starts from the kept log: the next word missed is added to it.
    // No palmo.cfg was saved, so the first-run notice comes again; where it does not, the
    // Enter only repeats the word.
    await page.reload({ waitUntil: 'load' });
    await type(page, [...NOTICES, 'x', 'Enter', 'x', 'Enter']);
    await waitForKeyWait(page);
    const kept = await storedLog();
    const another = /^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ\t[A-Z]+\t\d+\.\d\tmissed\n$/;
    if (!kept.startsWith(stored) || !another.test(kept.slice(stored.length))) {
      throw new Error(`after a reload and another word missed the log is ${JSON.stringify(kept)}`);
    }
    const keys = await page.$eval('#practice-keys', (element) => (element.hidden ? '' : element.textContent));
    if (!/Esc ends the practice/.test(keys)) throw new Error(`the keys line does not explain the practice: "${keys}"`);
  }],

  ['without WebAssembly or JavaScript the page says so', async ({ context, url }) => {
    const page = await context.newPage();
    await page.evaluateOnNewDocument(() => { delete window.WebAssembly; });
    await page.goto(url, { waitUntil: 'load' });
    const message = await page.$eval('#message', (element) => (element.hidden ? '' : element.textContent));
    if (!/needs WebAssembly/.test(message)) throw new Error(`no message about WebAssembly (message: "${message}")`);

    const bare = await context.newPage();
    await bare.setJavaScriptEnabled(false);
    await bare.goto(url, { waitUntil: 'load' });
    const shown = await bare.evaluate(() => document.body.innerText);
    if (!/needs JavaScript/.test(shown) || /Loading/.test(shown)) {
      throw new Error(`without JavaScript the page shows "${shown.trim()}"`);
    }
  }],

  ['Exit shows the closing screen, and Start again the main menu', async ({ context, url }) => {
    const page = await openPage(context, url);
    await type(page, [...NOTICES, 'e']);
    await page.waitForFunction(() => !document.getElementById('ended').hidden, { timeout: 10000 });
    const shown = await page.evaluate(() => ({
      text: document.getElementById('ended').textContent,
      appHidden: document.getElementById('app').hidden,
    }));
    if (!shown.text.includes('Palmora has ended') || !shown.appHidden) {
      throw new Error(`the closing screen is not shown: ${JSON.stringify(shown)}`);
    }
    await page.click('#start-again');
    await type(page, NOTICES);
    const size = await canvasSize(page);
    await expectCanvas(page, 'menu-again', expectedPicture('menu', NOTICES, path.join(scratch, 'menu'), size));
  }],

  ['the manifest is served and the browser takes the page for an installable app', async ({ browser, url }) => {
    // Not in a context of its own: a browser installs nothing from those (incognito).
    const page = await openPage(browser.defaultBrowserContext(), url);
    await waitForKeyWait(page);
    await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    const client = await page.createCDPSession();
    const manifest = await client.send('Page.getAppManifest');
    if (manifest.errors.length > 0 || !manifest.data) {
      throw new Error(`the manifest was not read: ${JSON.stringify(manifest.errors)}`);
    }
    const data = JSON.parse(manifest.data);
    if (data.display !== 'standalone' || !data.name || !data.theme_color) {
      throw new Error(`the manifest lacks what an app needs: ${manifest.data}`);
    }
    // Every icon is there, a picture of the size it claims.
    for (const icon of data.icons) {
      const got = await page.evaluate(async (src) => {
        const image = new Image();
        image.src = src;
        try {
          await image.decode();
        } catch (error) {
          return `not a picture (${error.message})`;
        }
        return `${image.naturalWidth}x${image.naturalHeight}`;
      }, icon.src);
      if (icon.sizes !== 'any' && got !== icon.sizes) throw new Error(`the icon ${icon.src} is ${got}, not ${icon.sizes}`);
      if (icon.sizes === 'any' && !/^\d+x\d+$/.test(got)) throw new Error(`the icon ${icon.src}: ${got}`);
    }
    const { installabilityErrors } = await client.send('Page.getInstallabilityErrors');
    await page.close();
    if (installabilityErrors.length > 0) {
      throw new Error(`not installable: ${JSON.stringify(installabilityErrors)}`);
    }
  }],

  ['the page works offline once loaded', async ({ context, url }) => {
    const page = await openPage(context, url);
    await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    await page.setOfflineMode(true);
    await page.reload({ waitUntil: 'load' });
    await type(page, NOTICES);
    const size = await canvasSize(page);
    await expectCanvas(page, 'menu-offline', expectedPicture('menu', NOTICES, path.join(scratch, 'menu'), size));
  }],
];

// ---- running them

const server = await serve(options.page);
const url = `http://127.0.0.1:${server.address().port}/`;
let browser;
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'palmora-chromium-'));
try {
  browser = await puppeteer.launch({
    executablePath: options.chromium,
    userDataDir: profile,
    headless: true,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
} catch (error) {
  console.log(`SKIPPED: the web page's browser tests: Chromium cannot start (${options.chromium}): ` +
              error.message.split('\n')[0]);
  server.close();
  fs.rmSync(profile, { recursive: true, force: true });
  process.exit(SKIPPED);
}

let failed = 0;
const report = {};
for (const [name, run] of tests) {
  const context = await browser.createBrowserContext();   // its own storage and service workers
  try {
    await run({ context, url, report, browser });
    console.log(`PASS  ${name}`);
  } catch (error) {
    ++failed;
    console.log(`FAIL  ${name}: ${error.message}`);
  } finally {
    await context.close();
  }
}
await browser.close();
server.close();
fs.rmSync(profile, { recursive: true, force: true });
if (report.firstScreenMs !== undefined) console.log(`first screen ${report.firstScreenMs} ms after loading began`);
if (failed === 0) fs.rmSync(scratch, { recursive: true, force: true });
console.log(failed === 0 ? `all ${tests.length} browser tests passed` : `${failed} of ${tests.length} browser tests failed`);
process.exit(failed === 0 ? 0 : 1);
