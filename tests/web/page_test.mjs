// Palmora's web page in headless Chromium (the system's, driven over the DevTools
// protocol): the page is served from a local server, keys are typed into it, and its
// canvas is compared pixel for pixel with the picture of the headless runner's
// snapshot after the same key script.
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

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };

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

// Runs the key script through the headless runner in dir (made and seeded with the
// shipped files when new) and returns the pictures of its last snapshot, with the
// cursor on and off, as base64 PNGs.
function expectedPicture(name, keys, dir) {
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
  execFileSync(options.pictureTool, [script, prefix], { cwd: dir, stdio: 'inherit' });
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

async function openPage(context, url) {
  const page = await context.newPage();
  page.on('pageerror', (error) => console.log(`  page error: ${error.message}`));
  await page.setViewport({ width: 1400, height: 1000 });
  await page.goto(url, { waitUntil: 'load' });
  return page;
}

// ---- the tests

const NOTICES = ['Enter'];   // the first-run notice: no palmo.cfg yet
const SETUP = ['s', 'Down', 'Enter', 'Down', 'Down', 'Enter', 'Esc', 'y'];   // a new text background, saved
// The adapter set to VGA for this session (not saved), then Letters mode and the sign of b.
const VGA = ['s', ...Array(10).fill('Down'), 'Enter', 'Down', 'Down', 'Enter', 'Esc', 'n'];
const LETTERS_B = ['l', 'b'];

const tests = [
  ['the main menu equals the headless runner\'s', async ({ context, url, report }) => {
    const expected = expectedPicture('menu', NOTICES, path.join(scratch, 'menu'));
    const started = Date.now();
    const page = await openPage(context, url);
    await waitForKeyWait(page);
    report.firstScreenMs = Date.now() - started;
    await type(page, NOTICES);
    await expectCanvas(page, 'menu', expected);
  }],

  ['a sign in Letters mode on VGA equals the headless runner\'s', async ({ context, url }) => {
    const keys = [...NOTICES, ...VGA, ...LETTERS_B];
    const expected = expectedPicture('letters-vga', keys, path.join(scratch, 'letters-vga'));
    const page = await openPage(context, url);
    await type(page, keys);
    await expectCanvas(page, 'letters-vga', expected);
    const size = await page.$eval('#screen', (canvas) => `${canvas.width}x${canvas.height}`);
    if (size !== '640x480') throw new Error(`the sign screen is ${size}, not VGA's 640x480`);
  }],

  ['a wrong answer in the Quiz rings the bell, without a page error', async ({ context, url }) => {
    const page = await openPage(context, url);
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await type(page, [...NOTICES, 'q']);
    // Every letter in turn: all but the one asked for are wrong.
    await type(page, [...'abcdefghijklmnopqrstuvwxyz']);
    const heard = await page.evaluate(() => ({
      bells: Number(document.getElementById('screen').dataset.bells) || 0,
      audio: typeof AudioContext === 'function',
    }));
    if (heard.bells < 1 || !heard.audio || errors.length > 0) {
      throw new Error(`the bell did not ring cleanly: ${JSON.stringify(heard)} ${errors.join('; ')}`);
    }
  }],

  ['Setup\'s saved settings survive a reload', async ({ context, url }) => {
    const dir = path.join(scratch, 'setup');
    const saved = expectedPicture('setup-saved', [...NOTICES, ...SETUP], dir);
    const reloaded = expectedPicture('setup-reloaded', [], dir);   // straight to the main menu
    const page = await openPage(context, url);
    await type(page, [...NOTICES, ...SETUP]);
    await expectCanvas(page, 'setup-saved', saved);
    await waitForKeyWait(page);   // written to the browser's storage before the menu waits
    await page.reload({ waitUntil: 'load' });
    await waitForKeyWait(page);
    await expectCanvas(page, 'setup-reloaded', reloaded);
  }],

  ['without storage the page says so and the program runs', async ({ context, url }) => {
    const expected = expectedPicture('menu', NOTICES, path.join(scratch, 'menu'));
    const page = await context.newPage();
    await page.evaluateOnNewDocument(() => {
      Object.defineProperty(window, 'indexedDB', {
        get() { throw new DOMException('storage is turned off', 'SecurityError'); },
      });
    });
    await page.goto(url, { waitUntil: 'load' });
    await type(page, NOTICES);
    await expectCanvas(page, 'menu-without-storage', expected);
    const notice = await page.$eval('#notice', (element) => (element.hidden ? '' : element.textContent));
    if (!/settings/.test(notice)) throw new Error(`no notice about the settings (notice: "${notice}")`);
  }],

  ['without WebAssembly the page says so', async ({ context, url }) => {
    const page = await context.newPage();
    await page.evaluateOnNewDocument(() => { delete window.WebAssembly; });
    await page.goto(url, { waitUntil: 'load' });
    const message = await page.$eval('#message', (element) => (element.hidden ? '' : element.textContent));
    if (!/needs WebAssembly/.test(message)) throw new Error(`no message about WebAssembly (message: "${message}")`);
  }],

  ['Exit shows the closing screen', async ({ context, url }) => {
    const page = await openPage(context, url);
    await type(page, [...NOTICES, 'e']);
    await page.waitForFunction(() => !document.getElementById('ended').hidden, { timeout: 10000 });
    const shown = await page.evaluate(() => ({
      text: document.getElementById('ended').textContent,
      canvasHidden: document.getElementById('area').hidden,
    }));
    if (!shown.text.includes('Palmora has ended') || !shown.canvasHidden) {
      throw new Error(`the closing screen is not shown: ${JSON.stringify(shown)}`);
    }
  }],

  ['the page works offline once loaded', async ({ context, url }) => {
    const expected = expectedPicture('menu', NOTICES, path.join(scratch, 'menu'));
    const page = await openPage(context, url);
    await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    await page.setOfflineMode(true);
    await page.reload({ waitUntil: 'load' });
    await type(page, NOTICES);
    await expectCanvas(page, 'menu-offline', expected);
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
    await run({ context, url, report });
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
