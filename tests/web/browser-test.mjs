// The browser build played in headless Chromium as on a phone (540x960 at two device pixels per
// point, touch): the page draws, a tap on PLAY in the middle of the start panel starts the first
// run, swipes cut its first enemy, the coins are credited and saved, a reload finds them, a lost
// WebGL context comes back drawn as before, and a 16:9 desktop window shows the portrait game in
// its middle with the fill beside it. As a phone's app (phone-app.mjs), served by
// scripts/web-serve.mjs: installable, a whole run played offline, a second build taking over at
// the next visit with the save kept, a half-deployed one refused, and phones' gestures neither
// scrolling nor zooming. Reads the game's console lines, the
// JSON lines of `forgeslice sim`. Usage: node browser-test.mjs BUILD_DIR; on a failure it prints
// the browser's console and exits 1.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import {createSiteServer} from '../../scripts/web-serve.mjs';
import {checkInstallable, checkPhone, checkServedSite, makeBuild, offeredInPlay, runningBuild, watchThePage}
  from './phone-app.mjs';

const buildDir = path.resolve(process.argv[2] || 'build/web');
const chromium = process.env.FS_CHROMIUM || '/usr/bin/chromium';
const kStepSeconds = 30;

const console_ = [];
const lines = [];

class Failure extends Error {}

function fail(message) {
  throw new Failure(message);
}

async function waitFor(what, test, seconds = kStepSeconds) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const found = await test();
    if (found) return found;
    if (Date.now() > end) fail(`no ${what} within ${seconds} s`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

const lineAfter = (from, match) => () => lines.slice(from).find(match);

function listen(message) {
  const text = message.text();
  console_.push(text);
  try {
    const line = JSON.parse(text);
    if (line && typeof line.kind === 'string') lines.push(line);
  } catch {
    // Not one of the game's lines: kept in the console for a failure's report.
  }
}

function serve(folder) {
  const server = createSiteServer(folder);
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// The screen's pixels in the page: the colours of a grid over it, every 16 pixels.
async function screenGrid(page) {
  const png = await page.screenshot({encoding: 'base64'});
  return page.evaluate(async (data) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + data;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    const colours = [];
    for (let y = 0; y < image.height; y += 16) {
      for (let x = 0; x < image.width; x += 16) {
        const i = (y * image.width + x) * 4;
        colours.push([pixels[i], pixels[i + 1], pixels[i + 2]]);
      }
    }
    return colours;
  }, png);
}

// How many different colours the grid meets.
async function distinctColours(page) {
  return new Set((await screenGrid(page)).map(([r, g, b]) => (r << 16) | (g << 8) | b)).size;
}

// The share of two grids' points whose colours are within 12 of each other in every channel.
function alike(a, b) {
  const near = a.filter((colour, i) => colour.every((c, k) => Math.abs(c - b[i][k]) <= 12));
  return near.length / a.length;
}

// The colour of the page's pixel at (x, y), in points from the top left, as [r, g, b].
async function pixelAt(page, x, y) {
  const png = await page.screenshot({encoding: 'base64', clip: {x, y, width: 1, height: 1}});
  return page.evaluate(async (data) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + data;
    await image.decode();
    const context = new OffscreenCanvas(1, 1).getContext('2d');
    context.drawImage(image, 0, 0);
    return Array.from(context.getImageData(0, 0, 1, 1).data.slice(0, 3));
  }, png);
}

// The coins the game holds, as its `dump` prints them.
async function dumpedCoins(page) {
  const from = lines.length;
  await page.evaluate(() => Module.fsDump());
  const store = await waitFor('store line', lineAfter(from, (l) => l.kind === 'store'));
  const coins = store.values.Currency_Coins;
  return coins ? Number(coins.value) : 0;
}

// The coins the browser's storage holds.
function savedCoins(page) {
  return page.evaluate(() => new Promise((resolve) => {
    const open = indexedDB.open('forgeslice');
    open.onsuccess = () => {
      const get = open.result.transaction('values').objectStore('values').get('Currency_Coins');
      get.onsuccess = () => resolve(get.result ? Number(get.result.v) : 0);
      get.onerror = () => resolve(0);
    };
    open.onerror = () => resolve(0);
  }));
}

// One slash across the screen and back, as the sim scenario of a won run swipes (sim pixels
// of a 1080x1920 screen are two device pixels per point here, y from the bottom).
async function swipe(page, fromBottom) {
  const point = (x, y) => ({x: x / 2, y: (1920 - y) / 2});
  const path = [];
  for (let i = 0; i <= 12; ++i) path.push(point(540 - 25 * i, 960 + fromBottom * (200 * i) / 12));
  for (let i = 1; i <= 18; ++i) path.push(point(240 + (600 * i) / 18, 960 + fromBottom * (200 - (400 * i) / 18)));
  await page.touchscreen.touchStart(path[0].x, path[0].y);
  for (const p of path.slice(1)) {
    await page.touchscreen.touchMove(p.x, p.y);
    await new Promise((resolve) => setTimeout(resolve, 33));
  }
  await page.touchscreen.touchEnd();
}

const server = await serve(buildDir);
const url = `http://127.0.0.1:${server.address().port}/`;
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'forgeslice-browser-'));
const browser = await puppeteer.launch({
  executablePath: chromium,
  headless: true,
  userDataDir: profile,
  args: [
    ...(process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : []),
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--autoplay-policy=no-user-gesture-required',
  ],
});
try {
  const page = await browser.newPage();
  await page.setViewport({width: 540, height: 960, deviceScaleFactor: 2, isMobile: true, hasTouch: true});
  page.on('console', listen);
  page.on('pageerror', (error) => console_.push(`page error: ${error.message}`));
  await page.evaluateOnNewDocument(watchThePage);

  const started = Date.now();
  await page.goto(url);
  await waitFor('level_started line', lineAfter(0, (l) => l.kind === 'event' && l.name === 'level_started'));
  const firstFrame = Date.now() - started;
  await new Promise((resolve) => setTimeout(resolve, 1000));
  const colours = await distinctColours(page);
  if (colours < 20) fail(`the canvas looks blank (${colours} colours on the screen)`);

  await page.touchscreen.tap(270, 480);
  await waitFor('coins after swiping through the first enemy', async () => {
    for (const fromBottom of [1, -1]) await swipe(page, fromBottom);
    return (await dumpedCoins(page)) > 0;
  }, 45);
  // The counter takes the coins one flight at a time: the credit is over once it stays put.
  let coins = await dumpedCoins(page);
  await waitFor('the coin counter to settle', async () => {
    await new Promise((resolve) => setTimeout(resolve, 1500));
    const now = await dumpedCoins(page);
    const settled = now === coins;
    coins = now;
    return settled;
  });
  const frameMs = await page.evaluate(() => Module.fsFrameMs.slice());
  frameMs.sort((a, b) => a - b);

  // Saved: the browser's storage holds the credited coins before the page goes.
  await waitFor('coins in IndexedDB', () => page.evaluate(() => new Promise((resolve) => {
    const open = indexedDB.open('forgeslice');
    open.onsuccess = () => {
      const get = open.result.transaction('values').objectStore('values').get('Currency_Coins');
      get.onsuccess = () => resolve(get.result ? Number(get.result.v) : 0);
      get.onerror = () => resolve(0);
    };
    open.onerror = () => resolve(0);
  })).then((saved) => saved === coins));

  // Hidden, as a phone's browser in the background, the game stands still; shown, it goes on.
  const setHidden = (hidden) => page.evaluate((hidden) => {
    Object.defineProperty(document, 'hidden', {configurable: true, get: () => hidden});
    Object.defineProperty(document, 'visibilityState', {configurable: true,
      get: () => (hidden ? 'hidden' : 'visible')});
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  const dumpTime = async () => {
    const from = lines.length;
    await page.evaluate(() => Module.fsDump());
    return (await waitFor('store line', lineAfter(from, (l) => l.kind === 'store'))).t;
  };
  await setHidden(true);
  const hiddenAt = await dumpTime();
  await new Promise((resolve) => setTimeout(resolve, 1000));
  const hiddenLater = await dumpTime();
  if (hiddenLater !== hiddenAt) fail(`the hidden page's game ran on from ${hiddenAt} s to ${hiddenLater} s`);
  await setHidden(false);
  await waitFor('the game going on once shown', async () => (await dumpTime()) > hiddenAt, 5);

  // A record the game cannot read, as another build or a hand edit might leave it: named, and
  // nothing else lost.
  await page.evaluate(() => new Promise((resolve) => {
    const open = indexedDB.open('forgeslice');
    open.onsuccess = () => {
      const transaction = open.result.transaction('values', 'readwrite');
      transaction.objectStore('values').put({k: 'brokenRecord', t: 'x', v: [1]});
      transaction.oncomplete = resolve;
    };
  }));

  const beforeReload = lines.length;
  await page.reload();
  await waitFor('level_started after the reload',
    lineAfter(beforeReload, (l) => l.kind === 'event' && l.name === 'level_started'));
  await waitFor('a warning naming the unreadable record', lineAfter(beforeReload,
    (l) => l.kind === 'log' && l.text.includes('"brokenRecord" is not an int, float or text')));
  const reloaded = await dumpedCoins(page);
  if (reloaded !== coins) fail(`${coins} coins were credited, the reloaded page has ${reloaded}`);

  // A phone's browser may take the graphics away and give them back (WEBGL_lose_context stands in
  // for it): the game stands still without them, then draws its next frame as before, and the
  // coins and the save are all there. The frame compared is the waiting run's, once the scene's
  // opening fade is over and the screen stands still.
  let drawn = await screenGrid(page);
  await waitFor('the screen to settle after the reload', async () => {
    await new Promise((resolve) => setTimeout(resolve, 500));
    const now = await screenGrid(page);
    const settled = alike(now, drawn) > 0.99;
    drawn = now;
    return settled;
  });
  const beforeLoss = lines.length;
  const said = (words) => lineAfter(beforeLoss, (l) => l.kind === 'log' && l.text.includes(words));
  await page.evaluate(() => {
    window.lostContext = document.getElementById('canvas').getContext('webgl2')
      .getExtension('WEBGL_lose_context');
    window.lostContext.loseContext();
  });
  await waitFor('the line of the lost graphics', said('graphics context was lost'), 5);
  const lostAt = await dumpTime();
  await new Promise((resolve) => setTimeout(resolve, 500));
  const lostLater = await dumpTime();
  if (lostLater !== lostAt) fail(`the game ran on without its graphics from ${lostAt} s to ${lostLater} s`);
  const blank = alike(await screenGrid(page), drawn);
  if (blank > 0.5) fail(`the canvas still looks drawn with its context lost (${(blank * 100).toFixed(0)}% alike)`);
  await page.evaluate(() => window.lostContext.restoreContext());
  await waitFor('the line of the graphics back', said('graphics context is back'), 5);
  let again = 0;
  await waitFor('the next frame drawn as before the loss', async () => {
    again = alike(await screenGrid(page), drawn);
    return again > 0.97;
  }, 10).catch((error) => fail(`${error.message} (${(again * 100).toFixed(1)}% alike)`));
  await waitFor('the game going on with its graphics back', async () => (await dumpTime()) > lostAt, 5);
  const afterLoss = await dumpedCoins(page);
  if (afterLoss !== coins) fail(`${coins} coins before the graphics were lost, ${afterLoss} after`);
  if ((await savedCoins(page)) !== coins) fail('the save lost its coins with the graphics');

  // A change is not lost by a reload in the very moment it is written, before IndexedDB has
  // confirmed it: the page reloads as soon as the write of the test key's 80 coins has begun.
  for (let i = 0; i < 8; ++i) {
    const before = await dumpedCoins(page);
    const beforeQuickReload = lines.length;
    const reloaded = page.waitForNavigation();
    await page.evaluate((expected) => {
      const check = () => {
        const record = Module.fsSave.values.get('Currency_Coins');
        if (record && Number(record.v) === expected) location.reload();
        else setTimeout(check, 0);
      };
      check();
    }, before + 80);
    await page.keyboard.press('Space');
    await reloaded;
    await waitFor('level_started after a quick reload',
      lineAfter(beforeQuickReload, (l) => l.kind === 'event' && l.name === 'level_started'));
    const after = await dumpedCoins(page);
    if (after !== before + 80) fail(`reload ${i + 1} right after a change: ${before + 80} coins, then ${after}`);
  }

  // A 16:9 desktop window: the game at 3:4 in the middle (x 370 to 910), the fill beside it, and
  // PLAY in the middle of the start panel the reload opened on still takes the click.
  await page.setViewport({width: 1280, height: 720, deviceScaleFactor: 1});
  const fill = [0x12, 0x14, 0x24];
  const isFill = (c) => c.every((v, i) => Math.abs(v - fill[i]) <= 2);
  // The scene opens out of a circle of nearly that colour: the middle shows the game once it has.
  await waitFor('the game in the middle and the fill beside it', async () =>
    isFill(await pixelAt(page, 20, 360)) && isFill(await pixelAt(page, 1260, 360)) &&
    !isFill(await pixelAt(page, 640, 600)), 10);
  const beforeClick = lines.length;
  await page.mouse.click(640, 360);
  await waitFor('the click of PLAY in a 16:9 window',
    lineAfter(beforeClick, (l) => l.kind === 'sound' && l.name === 'buttonClick'), 10);

  // A second tab of the game says it is open elsewhere and does not play; the first plays on.
  const second = await browser.newPage();
  second.on('console', listen);
  await second.goto(url);
  await waitFor('the open-elsewhere message', () => second.evaluate(() => {
    const message = document.getElementById('message');
    return message.style.display === 'flex' && message.textContent.includes('open in another tab');
  }), 10);
  await page.bringToFront();
  const coinsWithTwoTabs = await dumpedCoins(page);
  await page.keyboard.press('Space');
  await waitFor('the first tab playing on', async () => (await dumpedCoins(page)) === coinsWithTwoTabs + 80, 5);
  await second.close();

  // Site data cleared while the game plays: saving goes on into a new database.
  const cdp = await page.target().createCDPSession();
  await cdp.send('Storage.clearDataForOrigin', {origin: new URL(url).origin, storageTypes: 'indexeddb,local_storage'});
  await new Promise((resolve) => setTimeout(resolve, 500));
  await page.keyboard.press('Space');
  const afterClearing = coinsWithTwoTabs + 160;
  await waitFor('the coins earned after the site data was cleared', async () => (await dumpedCoins(page)) === afterClearing, 5);
  await waitFor('the coins in a new IndexedDB', () => page.evaluate(() => new Promise((resolve) => {
    const open = indexedDB.open('forgeslice');
    open.onsuccess = () => {
      if (!open.result.objectStoreNames.contains('values')) return resolve(0);
      const get = open.result.transaction('values').objectStore('values').get('Currency_Coins');
      get.onsuccess = () => resolve(get.result ? Number(get.result.v) : 0);
      get.onerror = () => resolve(0);
    };
    open.onerror = () => resolve(0);
  })).then((saved) => saved === afterClearing));
  // And read back: the next launch opens the new database at the version it was made with.
  const beforeClearedReload = lines.length;
  await page.reload();
  await waitFor('the game after the site data was cleared', lineAfter(beforeClearedReload,
    (l) => l.kind === 'event' && l.name === 'level_started'));
  const afterClearedReload = await dumpedCoins(page);
  if (afterClearedReload !== afterClearing) {
    fail(`${afterClearing} coins saved after the site data was cleared, ${afterClearedReload} after a reload`);
  }

  // A browser that refuses its storage: the game says so, plays on and keeps the coins.
  const refusing = await browser.createBrowserContext();
  const refused = await refusing.newPage();
  await refused.setViewport({width: 540, height: 960, deviceScaleFactor: 2, isMobile: true, hasTouch: true});
  await refused.evaluateOnNewDocument(() => {
    IDBFactory.prototype.open = () => {
      throw new DOMException('storage denied by the test', 'SecurityError');
    };
  });
  refused.on('console', listen);
  const beforeRefusal = lines.length;
  await refused.goto(url);
  const logged = (words) => lineAfter(beforeRefusal, (l) => l.kind === 'log' && l.text.includes(words));
  await waitFor('the storage-unavailable warning', logged("the browser's storage is unavailable"));
  await refused.keyboard.press('Space');
  await waitFor("the can't-be-saved warning", logged("progress can't be saved"));
  if ((await dumpedCoins(refused)) !== 80) fail('the coins of a page that cannot save were not kept');
  // A game that stops (an exception out of a frame) says so on the page.
  await refused.evaluate(() => {
    Module.fsSaveCommit = () => { throw new Error('the test breaks the save'); };
  });
  await refused.keyboard.press('Space');
  await waitFor('the game-stopped message', () => refused.evaluate(() => {
    const message = document.getElementById('message');
    return message.style.display === 'flex' && message.textContent.includes('The game stopped');
  }), 5);
  await refusing.close();

  // Storage that never answers, or a database without the game's store: the page says the game
  // is not saved, and it plays in memory.
  for (const [why, broken] of [
    ['never answers', () => { IDBFactory.prototype.open = () => ({}); }],
    ['has no store of values', () => { indexedDB.open('forgeslice', 1); }],
  ]) {
    const context = await browser.createBrowserContext();
    const tab = await context.newPage();
    tab.on('console', listen);
    await tab.evaluateOnNewDocument(broken);
    const from = lines.length;
    await tab.goto(url);
    await waitFor(`level_started where the storage ${why}`,
      lineAfter(from, (l) => l.kind === 'event' && l.name === 'level_started'), 15);
    const notice = await tab.evaluate(() => Module.fsNotice || '');
    if (!notice.includes('not saved')) fail(`where the storage ${why} the notice says "${notice}"`);
    await tab.keyboard.press('Space');
    await waitFor(`the coins of a game in memory where the storage ${why}`,
      async () => (await dumpedCoins(tab)) === 80, 5);
    await context.close();
  }

  // The site as a host serves it, and the page as Chromium would install it.
  const firstBuild = fs.readFileSync(path.join(buildDir, 'version'), 'utf8').trim();
  const served = await checkServedSite(url, firstBuild);
  if (served.length > 0) fail(`the server: ${served.join('; ')}`);
  const installable = await checkInstallable(page);
  if (installable.length > 0) fail(`the page as an app: ${installable.join('; ')}`);

  // Offline: the worker kept the build at the first visit. With the network gone (the page
  // offline and the server down), a reload draws the game and a whole run is won and saved; the
  // screen is kept lit during the level, and installing is offered once it is won, never before.
  // The page is a phone's again.
  const sceneAfter = (from) => lineAfter(from, (l) => l.kind === 'scene');
  const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
  await page.bringToFront();
  await page.setViewport({width: 540, height: 960, deviceScaleFactor: 2, isMobile: true, hasTouch: true});
  await waitFor('the offline copy', () => page.evaluate(() => navigator.serviceWorker.getRegistration()
    .then((r) => Boolean(r && r.active && r.active.state === 'activated'))));
  const port = server.address().port;
  await page.setOfflineMode(true);
  const closed = new Promise((resolve) => server.close(resolve));
  server.closeAllConnections();
  await closed;
  const offlineFrom = lines.length;
  await page.reload();
  await waitFor('level_started offline',
    lineAfter(offlineFrom, (l) => l.kind === 'event' && l.name === 'level_started'));
  await pause(1000);
  const offlineColours = await distinctColours(page);
  if (offlineColours < 20) fail(`offline, the canvas looks blank (${offlineColours} colours on the screen)`);
  const offlineStart = await dumpedCoins(page);
  const offer = () => page.evaluate(() => !document.getElementById('install').hidden);
  const locksHeld = () => page.evaluate(() => window.fsTestLocks.filter((l) => !l.released).length);
  await page.touchscreen.tap(270, 480);
  await waitFor('a screen wake lock during the level', async () => (await locksHeld()) === 1, 5);
  let offeredDuringRun = false;
  await waitFor('the offline run won', async () => {
    for (const fromBottom of [1, -1]) await swipe(page, fromBottom);
    offeredDuringRun ||= await offeredInPlay(page);
    return lines.slice(offlineFrom).some((l) => l.kind === 'event' && l.name === 'level_completed');
  }, 90);
  if (offeredDuringRun) fail('installing was offered during the run');
  await waitFor('the offer to install after the won level', offer, 5);
  if ((await locksHeld()) !== 0) fail('the screen is still kept lit after the level');
  // The player going on (the won level's Next, which also pays the level's prize) takes the
  // offer away with the won level's screen.
  const nextFrom = lines.length;
  await waitFor('the scene after the won level\'s Next', async () => {
    await page.touchscreen.tap(270, 651);
    await pause(500);
    return sceneAfter(nextFrom)();
  });
  if (await offer()) fail('the offer to install outstayed the won level');
  let offlineCoins = await dumpedCoins(page);
  await waitFor('the offline coin counter to settle', async () => {
    await pause(1500);
    const now = await dumpedCoins(page);
    const settled = now === offlineCoins;
    offlineCoins = now;
    return settled;
  });
  if (offlineCoins <= offlineStart) fail(`the offline run credited nothing (${offlineStart} coins before, ${offlineCoins} after)`);
  await waitFor('the offline coins in IndexedDB', async () => (await savedCoins(page)) === offlineCoins);
  await new Promise((resolve) => server.listen(port, '127.0.0.1', resolve));
  await page.setOfflineMode(false);

  // An update: a second build at the same address (the same game with its loader and wasm
  // marked) is found when the page is shown again and installs beside the first while the first
  // plays on; the next visit, a reload, runs it whole, with the save.
  let appSummary = '';
  const sites = fs.mkdtempSync(path.join(os.tmpdir(), 'forgeslice-sites-'));
  try {
    const secondDir = path.join(sites, 'second');
    const secondBuild = makeBuild(buildDir, secondDir, 'second');
    server.site.folder = secondDir;
    await setHidden(true);
    await setHidden(false);
    await waitFor('the second build installed beside the first', () => page.evaluate(() =>
      navigator.serviceWorker.getRegistration().then((r) => Boolean(r && r.waiting))));
    const meanwhile = await runningBuild(page);
    if (meanwhile.loader !== 'first' || meanwhile.wasm !== 'first') {
      fail(`the open page changed builds: ${JSON.stringify(meanwhile)}`);
    }
    const updateFrom = lines.length;
    await page.reload();
    await waitFor('the game of the next visit', sceneAfter(updateFrom));
    const updated = await runningBuild(page);
    if (updated.loader !== 'second' || updated.wasm !== 'second') {
      fail(`the next visit runs ${JSON.stringify(updated)}, not the second build whole`);
    }
    const keptCoins = async (visit, when) => {
      const now = [await dumpedCoins(visit), await savedCoins(visit)];
      if (now[0] !== offlineCoins || now[1] !== offlineCoins) {
        fail(`${offlineCoins} coins before the update, ${now[0]} (${now[1]} saved) ${when}`);
      }
    };
    await keptCoins(page, 'after it');

    // A deploy caught halfway: the third build's page, loader and worker, the second build's wasm
    // still. The third build does not install, and the next visit runs the second whole.
    const thirdDir = path.join(sites, 'third');
    const thirdBuild = makeBuild(buildDir, thirdDir, 'third');
    fs.copyFileSync(path.join(secondDir, 'forgeslice.wasm'), path.join(thirdDir, 'forgeslice.wasm'));
    server.site.folder = thirdDir;
    await page.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      window.fsTestWaiting = registration.waiting;
      await registration.update().catch(() => {});
    });
    await waitFor('the half-deployed build\'s install to end', () => page.evaluate(() =>
      navigator.serviceWorker.getRegistration().then((r) => !r.installing)));
    const torn = await page.evaluate(async (third) => ({
      waiting: (await navigator.serviceWorker.getRegistration()).waiting === window.fsTestWaiting,
      cached: (await caches.keys()).includes(`forgeslice-${third}`)}), thirdBuild);
    if (!torn.waiting || torn.cached) fail(`a half-deployed build installed (${JSON.stringify(torn)})`);
    const tornFrom = lines.length;
    await page.reload();
    await waitFor('the game after the half deploy', sceneAfter(tornFrom));
    const whole = await runningBuild(page);
    if (whole.loader !== 'second' || whole.wasm !== 'second') fail(`after a half deploy the page runs ${JSON.stringify(whole)}`);
    server.site.folder = secondDir;

    // The page closed and the game opened again: the second build has taken over and the first
    // build's cache is gone.
    await page.close();
    const visit = await browser.newPage();
    await visit.setViewport({width: 540, height: 960, deviceScaleFactor: 2, isMobile: true, hasTouch: true});
    await visit.evaluateOnNewDocument(watchThePage);
    visit.on('console', listen);
    const reopenedFrom = lines.length;
    await visit.goto(url);
    await waitFor('the game opened again', sceneAfter(reopenedFrom));
    const reopened = await runningBuild(visit);
    if (reopened.loader !== 'second' || reopened.wasm !== 'second') fail(`the game opened again runs ${JSON.stringify(reopened)}`);
    await waitFor('the first build\'s cache to go', async () =>
      (await visit.evaluate(() => caches.keys())).join() === `forgeslice-${secondBuild}`, 10);
    await keptCoins(visit, 'with the game opened again');

    // Phones of two sizes, each a fresh game.
    for (const [width, height] of [[390, 844], [360, 800]]) {
      const problems = await checkPhone(browser, width, height, async (phone) => {
        phone.on('console', listen);
        phone.on('pageerror', (error) => console_.push(`page error: ${error.message}`));
        const from = lines.length;
        await phone.goto(url);
        await waitFor(`the game on a ${width}x${height} phone`, sceneAfter(from));
        await pause(500);
      });
      if (problems.length > 0) fail(`on a ${width}x${height} phone: ${problems.join('; ')}`);
    }
    appSummary = (`browser test: as an app: installable; a run won offline (${offlineCoins - offlineStart} coins, ` +
      `saved); build ${secondBuild} took over from ${firstBuild} at the next visit with the save, ` +
      'a half-deployed one was refused; no scroll or zoom on 390x844 and 360x800 phones');
  } finally {
    // The blocks after this one play the first build: its folder is the one not removed.
    server.site.folder = buildDir;
    fs.rmSync(sites, {recursive: true, force: true});
  }

  // The forge restored from a save of 120 pieces (its board's cap), settling: the frames'
  // durations after its first second, printed; the machine's speed decides them, nothing checks.
  {
    const context = await browser.createBrowserContext();
    const viewport = {width: 540, height: 960, deviceScaleFactor: 2, isMobile: true, hasTouch: true};
    const first = await context.newPage();
    await first.setViewport(viewport);
    first.on('console', listen);
    const opened = lines.length;
    await first.goto(url);
    await waitFor('level_started before the forge\'s save',
      lineAfter(opened, (l) => l.kind === 'event' && l.name === 'level_started'));
    await first.evaluate(() => new Promise((resolve) => {
      indexedDB.open('forgeslice').onsuccess = (event) => {
        const transaction = event.target.result.transaction('values', 'readwrite');
        const values = transaction.objectStore('values');
        for (const [k, v] of [['lastPlayedLevel', 2], ['fakeLevel', 2], ['Tutorial', 1],
          ['Gem1', 24], ['Gem2', 24], ['Gem3', 24], ['Gem4', 24], ['Gem5', 24]]) {
          values.put({k, t: 'i', v});
        }
        transaction.oncomplete = resolve;
      };
    }));
    await first.close();
    const forge = await context.newPage();
    await forge.setViewport(viewport);
    forge.on('console', listen);
    const restored = lines.length;
    await forge.goto(url);
    await waitFor('the forge of 120 pieces', lineAfter(restored, (l) => l.kind === 'scene' && l.build === 2));
    await new Promise((resolve) => setTimeout(resolve, 1000));
    await forge.evaluate(() => { Module.fsFrameMs = []; });
    await new Promise((resolve) => setTimeout(resolve, 5000));
    const settling = (await forge.evaluate(() => Module.fsFrameMs.slice())).sort((a, b) => a - b);
    if (settling.length === 0) fail('the settling forge drew no frame');
    const at = (share) => settling[Math.min(settling.length - 1, Math.ceil(share * settling.length) - 1)];
    console.log(`browser test: settling forge of 120 pieces, ${settling.length} frames after its ` +
      `first second: p50 ${at(0.5).toFixed(1)} ms, p99 ${at(0.99).toFixed(1)} ms, worst ` +
      `${settling[settling.length - 1].toFixed(1)} ms`);
    await context.close();
  }

  const errors = console_.filter((l) => l.startsWith('page error:') || l.includes('"kind":"error"'));
  if (errors.length > 0) fail(`the page reported errors:\n${errors.join('\n')}`);

  // The page: every file the site serves and the worker keeps.
  const size = fs.readdirSync(buildDir).reduce((sum, f) => sum + fs.statSync(path.join(buildDir, f)).size, 0);
  if (size > 4e6) fail(`the page is ${(size / 1e6).toFixed(2)} MB, more than 4 MB`);
  console.log(`browser test: passed: ${coins} coins credited and still there after a reload; ` +
    `the frame after a lost context ${(again * 100).toFixed(1)}% as before`);
  console.log(`browser test: page ${(size / 1e6).toFixed(2)} MB, first frame after ${firstFrame} ms, ` +
    `median frame ${frameMs[frameMs.length >> 1].toFixed(1)} ms over ${frameMs.length} run frames`);
  console.log(appSummary);
} catch (error) {
  console.error(`browser test: FAILED: ${error instanceof Failure ? error.message : error.stack}`);
  console.error('--- the browser console ---');
  for (const line of console_) console.error(line);
  console.error('--- end of the browser console ---');
  process.exitCode = 1;
} finally {
  await browser.close();
  server.close();
  fs.rmSync(profile, {recursive: true, force: true});
}
