// What the browser test checks of the page as a phone's app: the site as served, its
// installability, other builds of it for the update, and a phone's gestures. Each check returns
// what it found wrong (an empty list when nothing).
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {stampSite} from '../../scripts/web-stamp.mjs';

const kPageSources = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../src/app/web');

// Run in the page before its scripts: which build's loader and wasm it runs (the test's builds
// mark both; the build of scripts/web is "first"), the screen wake locks it takes, and the last
// level event the game told it of.
export function watchThePage() {
  window.addEventListener('forgeslice-level', (event) => { window.fsTestLevel = event.detail.name; });
  const section = (module) => {
    const found = WebAssembly.Module.customSections(module, 'fs-test-build');
    return found.length > 0 ? new TextDecoder().decode(found[0]) : 'first';
  };
  for (const name of ['instantiate', 'instantiateStreaming']) {
    const original = WebAssembly[name];
    WebAssembly[name] = async function (...args) {
      const result = await original.apply(this, args);
      if (result.module) window.fsTestWasmBuild = section(result.module);
      return result;
    };
  }
  window.fsTestLocks = [];
  if (navigator.wakeLock) {
    const request = navigator.wakeLock.request.bind(navigator.wakeLock);
    navigator.wakeLock.request = async (type) => {
      const sentinel = await request(type);
      window.fsTestLocks.push(sentinel);
      return sentinel;
    };
  }
}

// Whether the offer to install stands over a level being played.
export function offeredInPlay(page) {
  return page.evaluate(() => !document.getElementById('install').hidden && window.fsTestLevel !== 'level_completed');
}

// The build the page runs: its loader's and its wasm's.
export function runningBuild(page) {
  return page.evaluate(() => ({loader: Module.fsTestBuild || 'first', wasm: window.fsTestWasmBuild}));
}

function get(url, headers = {}) {
  return new Promise((resolve, reject) => {
    http.get(url, {headers}, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({status: response.statusCode, headers: response.headers,
        body: Buffer.concat(chunks)}));
    }).on('error', reject);
  });
}

// The server's answers as a real host's: types, compression, validators and cache headers, and
// no file of a build it does not serve.
export async function checkServedSite(url, build) {
  const problems = [];
  const expect = (what, actual, wanted) => {
    if (actual !== wanted) problems.push(`${what}: ${actual} (wanted ${wanted})`);
  };
  const wasm = await get(`${url}forgeslice.wasm?v=${build}`, {'Accept-Encoding': 'gzip, deflate, br'});
  expect('the wasm\'s status', wasm.status, 200);
  expect('the wasm\'s type', wasm.headers['content-type'], 'application/wasm');
  expect('the wasm\'s encoding', wasm.headers['content-encoding'], 'br');
  expect('the wasm\'s cache', wasm.headers['cache-control'], 'public, max-age=31536000, immutable');
  const again = await get(`${url}forgeslice.wasm?v=${build}`,
    {'Accept-Encoding': 'gzip, deflate, br', 'If-None-Match': wasm.headers.etag});
  expect('the wasm asked again with its ETag', again.status, 304);
  const gzip = await get(`${url}forgeslice.js?v=${build}`, {'Accept-Encoding': 'gzip'});
  expect('the loader\'s encoding for a gzip-only browser', gzip.headers['content-encoding'], 'gzip');
  expect('the loader\'s type', gzip.headers['content-type'], 'text/javascript; charset=utf-8');
  const manifest = await get(`${url}manifest.webmanifest`);
  expect('the manifest\'s type', manifest.headers['content-type'], 'application/manifest+json');
  expect('the manifest\'s cache', manifest.headers['cache-control'], 'no-cache');
  const page = await get(url);
  expect('the page\'s type', page.headers['content-type'], 'text/html; charset=utf-8');
  expect('the page\'s cache', page.headers['cache-control'], 'no-cache');
  expect('the worker\'s cache', (await get(`${url}sw.js`)).headers['cache-control'], 'no-cache');
  expect('a gone build\'s wasm', (await get(`${url}forgeslice.wasm?v=0000000000000000`)).status, 404);
  expect('a path out of the site', (await get(`${url}..%2f..%2fpackage.json`)).status, 404);
  return problems;
}

function pngSize(bytes) {
  return bytes.subarray(1, 4).toString('latin1') === 'PNG' ? [bytes.readUInt32BE(16), bytes.readUInt32BE(20)] : null;
}

// Chromium's own verdict on installing the page, and the manifest's icons as it finds them.
export async function checkInstallable(page) {
  const problems = [];
  const cdp = await page.createCDPSession();
  const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
  for (const e of installabilityErrors) problems.push(`not installable: ${e.errorId}`);
  const manifest = await cdp.send('Page.getAppManifest');
  for (const e of manifest.errors) problems.push(`the manifest: ${e.message}`);
  await cdp.detach();
  let data;
  try {
    data = JSON.parse(manifest.data);
  } catch (error) {
    return [...problems, `the manifest does not parse: ${error.message}`];
  }
  if (!['standalone', 'fullscreen'].includes(data.display)) problems.push(`display "${data.display}"`);
  if (data.orientation !== 'portrait') problems.push(`orientation "${data.orientation}"`);
  for (const field of ['name', 'short_name', 'start_url', 'scope', 'theme_color', 'background_color']) {
    if (!data[field]) problems.push(`the manifest has no ${field}`);
  }
  const wanted = ['192x192 any', '512x512 any', '512x512 maskable'];
  const found = [];
  for (const icon of data.icons || []) {
    const response = await get(new URL(icon.src, manifest.url).href);
    const size = response.status === 200 ? pngSize(response.body) : null;
    if (!size || `${size[0]}x${size[1]}` !== icon.sizes) {
      problems.push(`the icon ${icon.src} is not a ${icon.sizes} PNG`);
    }
    found.push(`${icon.sizes} ${icon.purpose || 'any'}`);
  }
  for (const icon of wanted) {
    if (!found.includes(icon)) problems.push(`no ${icon} icon`);
  }
  return problems;
}

// The wasm with a custom section naming its build appended: the same code, another file.
function markedWasm(bytes, build) {
  const leb = (n) => {
    const out = [];
    do {
      out.push((n & 0x7f) | (n >= 0x80 ? 0x80 : 0));
      n >>>= 7;
    } while (n > 0);
    return out;
  };
  const name = Buffer.from('fs-test-build');
  const content = Buffer.concat([Buffer.from(leb(name.length)), name, Buffer.from(build)]);
  return Buffer.concat([bytes, Buffer.from([0, ...leb(content.length)]), content]);
}

// Another build of the site in `folder`, as scripts/web would stamp it: the built game's files
// with its loader and wasm marked as `build`, and the page's own files from the sources.
// Returns its version.
export function makeBuild(builtDir, folder, build) {
  fs.rmSync(folder, {recursive: true, force: true});
  fs.mkdirSync(folder, {recursive: true});
  for (const name of fs.readdirSync(builtDir)) {
    if (!['version', 'sw.js', 'index.html', 'app.js'].includes(name)) fs.copyFileSync(path.join(builtDir, name), path.join(folder, name));
  }
  for (const name of ['sw.js', 'index.html', 'app.js']) fs.copyFileSync(path.join(kPageSources, name), path.join(folder, name));
  fs.appendFileSync(path.join(folder, 'forgeslice.js'), `\n;Module.fsTestBuild = ${JSON.stringify(build)};\n`);
  fs.writeFileSync(path.join(folder, 'forgeslice.wasm'), markedWasm(fs.readFileSync(path.join(builtDir, 'forgeslice.wasm')), build));
  return stampSite(folder);
}

// A phone of `width`x`height` points at two pixels each, in a browser context of its own (a
// fresh game): after taps, a double tap, swipes up and down (a pull to refresh among them), a
// pinch and a long press on the game, then a pinch and a long press on the page's own words, the
// page has neither scrolled nor zoomed nor selected anything; with the browser's bars taking 56
// points and giving them back, the canvas keeps its top and fills what is left, drawn at the new
// size. `load(page)` opens the game and waits for its first frames.
export async function checkPhone(browser, width, height, load) {
  const problems = [];
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  try {
    await page.setViewport({width, height, deviceScaleFactor: 2, isMobile: true, hasTouch: true});
    await load(page);
    await page.evaluate(() => {
      window.fsTestSelections = 0;
      document.addEventListener('selectstart', () => ++window.fsTestSelections);
    });
    const cdp = await page.createCDPSession();
    const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
    const drag = async (x, fromY, toY) => {
      await page.touchscreen.touchStart(x, fromY);
      for (let i = 1; i <= 10; ++i) {
        await page.touchscreen.touchMove(x, fromY + ((toY - fromY) * i) / 10);
        await pause(16);
      }
      await page.touchscreen.touchEnd();
    };
    const x = width / 2;
    await page.touchscreen.tap(x, height / 2);
    await page.touchscreen.tap(x, height * 0.7);
    await pause(60);
    await page.touchscreen.tap(x, height * 0.7);
    await drag(x, 5, height * 0.6);
    await drag(x, height * 0.8, height * 0.1);
    await drag(x, height * 0.2, height * 0.9);
    const pinch = async (at, y) => {
      const fingers = (d) => [{x: at - d, y, id: 1}, {x: at + d, y, id: 2}];
      await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: fingers(20)});
      for (let d = 30; d <= 150; d += 10) {
        await cdp.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: fingers(d)});
        await pause(16);
      }
      await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
    };
    const longPress = (at, y) => cdp.send('Input.synthesizeTapGesture', {x: at, y, duration: 1200,
      gestureSourceType: 'touch'});
    // What the gestures did to the page: nothing, or what is said of it.
    const look = async (where) => {
      await pause(500);
      const after = await page.evaluate(() => ({scale: visualViewport.scale, x: scrollX, y: scrollY,
        top: document.scrollingElement.scrollTop, offset: visualViewport.offsetTop,
        selected: getSelection().toString(), selections: window.fsTestSelections}));
      const found = [];
      if (after.scale !== 1) found.push(`zoomed to ${after.scale}`);
      if (after.x !== 0 || after.y !== 0 || after.top !== 0 || after.offset !== 0) {
        found.push(`scrolled to (${after.x}, ${after.y}), scrollTop ${after.top}, the view ${after.offset} down`);
      }
      if (after.selected !== '' || after.selections > 0) found.push(`a long press selected text (${after.selections} times)`);
      problems.push(...found.map((f) => `${where}: ${f}`));
      return found.length === 0;
    };
    await pinch(x, height / 2);
    await longPress(x, height / 3);
    // The same over the page's own words (the offer to install, shown for it), not the canvas.
    if (await look('on the game')) {
      const words = await page.evaluate(() => {
        const offer = document.getElementById('install');
        offer.hidden = false;
        const box = offer.querySelector('span').getBoundingClientRect();
        return {x: box.left + box.width / 2, y: box.top + box.height / 2};
      });
      await pinch(words.x, words.y);
      if (await look('on the page\'s words')) {
        await longPress(words.x, words.y);
        await look('on the page\'s words');
      }
      await page.evaluate(() => { document.getElementById('install').hidden = true; });
    }
    const canvas = () => page.evaluate(() => {
      const box = document.getElementById('canvas').getBoundingClientRect();
      return {top: box.top, height: box.height, inner: innerHeight, pixels: document.getElementById('canvas').height};
    });
    for (const bars of [56, 0]) {
      await page.setViewport({width, height: height - bars, deviceScaleFactor: 2, isMobile: true, hasTouch: true});
      await pause(300);
      const box = await canvas();
      if (box.top !== 0 || box.height !== box.inner) {
        problems.push(`with ${bars} points of bars the canvas is at ${box.top} and ${box.height} high in ${box.inner}`);
      }
      if (box.pixels !== Math.round(box.height * 2)) problems.push(`with ${bars} points of bars the canvas draws ${box.pixels} pixels high for ${box.height} points`);
    }
    await cdp.detach();
  } finally {
    await context.close();
  }
  return problems;
}
