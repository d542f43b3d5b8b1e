// The web game in headless Chromium on a phone-sized landscape screen with touch: it loads and
// draws its main menu, touches lead through level selection into level 1's task, a razor drag
// cuts the beard (with a second finger landing mid-stroke), Done leads to the results, a reload
// keeps the progress, with the server gone a reload still starts the game, and Quit leaves it.
//   node tests/web/web_test.mjs BUILD_DIR SHOTS_DIR
// Screenshots of each step are left in SHOTS_DIR.
import fs from 'node:fs';
import path from 'node:path';
import { startServer } from '../../scripts/web/serve.mjs';
import { PHONE, PHONE_FOR_WALKS, launchChromium, menuDrawn, sceneReady, state, tap, tapAt, positionOf, fromReference,
         drag, decodePng, until } from './browser.mjs';

const root = path.resolve(process.argv[2] || 'build/web');
const shots = path.resolve(process.argv[3] || 'build/web-test');
fs.mkdirSync(shots, { recursive: true });
for (const f of fs.readdirSync(shots)) if (f.endsWith('.png')) fs.unlinkSync(path.join(shots, f));

let failures = 0;
const started = Date.now();
const check = (ok, what, detail = '') => {
  const at = ((Date.now() - started) / 1000).toFixed(1).padStart(6);
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${at}s ${what}${detail ? ` (${detail})` : ''}`);
  if (!ok) failures++;
  return ok;
};

let step = 0;
async function shot(page, name) {
  const file = path.join(shots, `${String(++step).padStart(2, '0')}-${name}.png`);
  await page.screenshot({ path: file });
  return decodePng(fs.readFileSync(file));
}

// A drawn menu, not a blank or one-colour canvas: many colours over a grid of samples, and
// most samples lit.
function looksDrawn(png) {
  const colours = new Set();
  let dark = 0, samples = 0;
  for (let y = 8; y < png.height; y += Math.floor(png.height / 24))
    for (let x = 8; x < png.width; x += Math.floor(png.width / 40)) {
      const [r, g, b] = png.pixel(x, y);
      colours.add(`${r >> 4},${g >> 4},${b >> 4}`);
      if (r + g + b < 60) dark++;
      samples++;
    }
  return { colours: colours.size, darkShare: dark / samples };
}

const server = await startServer(root, 0, '127.0.0.1');
const url = `http://127.0.0.1:${server.port}/`;
const browser = await launchChromium();
const context = await browser.newContext(PHONE_FOR_WALKS);
const page = await context.newPage();
const problems = [];
page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
page.on('console', (m) => { if (m.type() === 'error' || /AudioContext/.test(m.text())) problems.push(`console: ${m.text()}`); });

try {
  // The first visit.
  await page.goto(url);
  await menuDrawn(page, 30000);
  await page.waitForTimeout(500);
  const menu = looksDrawn(await shot(page, 'main-menu'));
  check(menu.colours >= 12 && menu.darkShare < 0.5, 'the main menu is drawn', `${menu.colours} colours, ${Math.round(menu.darkShare * 100)}% dark`);
  check(await page.evaluate(() => getComputedStyle(document.getElementById('canvas')).touchAction) === 'none',
        'the canvas takes every touch (touch-action: none)');
  check(problems.length === 0, 'no errors before the first touch (sound waits for it)', problems.join('; '));

  // At the phone's own pixel ratio, in a page of its own: more pixels than CSS pixels, within
  // the budget, landscape.
  {
    const dense = await (await browser.newContext(PHONE)).newPage();
    await dense.goto(url);
    await menuDrawn(dense, 30000);
    const size = await dense.evaluate(() => [canvas.width, canvas.height, devicePixelRatio]);
    check(size[0] > 844 && size[0] * size[1] <= 1600 * 720 * 1.01 && size[0] / size[1] > 2,
          'the canvas draws at the device pixel ratio within its pixel budget', `${size[0]}x${size[1]} at ratio ${size[2]}`);
    // An error nothing caught stops the game: the page says so instead of showing a frozen frame.
    await dense.evaluate(() => setTimeout(() => { throw new Error('a test stops the game'); }));
    await until(dense, 'the stopped notice', () => document.querySelector('#status.shown.ended') !== null, null, 5000)
      .then(() => true, () => false);
    const notice = await dense.evaluate(() => document.getElementById('status').textContent);
    check(/stopped/.test(notice) && /a test stops the game/.test(notice), 'a stopped game shows why', notice);
    await dense.context().close();
  }

  // On a slow phone the music waits through a scene change (a tap on a level straight away)
  // and is made over more seconds than its first buffer holds; it is then heard from where
  // its clock has got to, which must not stop the frames.
  {
    const slow = await (await browser.newContext(PHONE_FOR_WALKS)).newPage();
    const errors = [];
    slow.on('pageerror', (e) => errors.push(e.message));
    await slow.goto(url);
    await menuDrawn(slow, 30000);
    await tap(slow, 'PlayButton');
    await sceneReady(slow, 'LevelSelection', 30000);
    await (await slow.context().newCDPSession(slow)).send('Emulation.setCPUThrottlingRate', { rate: 8 });
    await tap(slow, '1');
    const frameNow = async () => (await state(slow)).frame;
    const before = await frameNow();
    await slow.waitForTimeout(15000);
    const during = await frameNow();
    await slow.waitForTimeout(1000);
    const after = await frameNow();
    check(errors.length === 0 && after > during && during > before,
          'music made on a slow page plays on without stopping the frames',
          `frames ${before} -> ${during} -> ${after}${errors.length ? `; ${errors.join('; ')}` : ''}`);
    await slow.context().close();
  }

  await tap(page, 'PlayButton');
  check(await page.evaluate(() => document.fullscreenElement === document.documentElement), 'the first touch takes the whole screen');
  await sceneReady(page, 'LevelSelection');
  await shot(page, 'level-selection');
  await tap(page, '1');
  // The barbershop animation hands over to the task list by itself.
  await sceneReady(page, 'LevelTask', 40000);
  await shot(page, 'task-list');
  check(true, 'touches open level selection and level 1\'s task list');

  const cdp = await context.newCDPSession(page);
  await tap(page, 'NextButton');
  await sceneReady(page, 'BeardCut', 30000);
  // The camera's approach, hurried by a touch; the tutorial's overlay opens on arrival.
  await tapAt(page, await fromReference(page, 40, 1040));
  await until(page, 'the tutorial', () => window.quenvale.position('TutorialPanel') !== null, null, 15000);
  // The tutorial's steps as the desktop playthrough does them, each once the overlay asks for
  // it: the card twice, a swipe to turn the face, the razor from the overlay.
  const asks = (text) => until(page, `the tutorial to say ${text}`, (t) => window.quenvale.text('TutorialText') === t, text, 15000);
  await asks('点击你的任务');
  await tap(page, 'TaskPanel');
  await asks('好的!拿到它!');
  await page.waitForTimeout(300);
  await tap(page, 'TaskPanel');
  await asks('滑动以旋转脸部');
  await drag(page, cdp, [await fromReference(page, 1400, 700), await fromReference(page, 1300, 700)], 300);
  await asks('拿上你的工具');
  await tap(page, 'TutorialRazorButton');
  await asks('拖动剃刀刮胡子');
  await until(page, 'the razor in hand', () => window.quenvale.position('Pick') !== null, null, 5000);
  await page.waitForTimeout(500);
  const pool = () => page.evaluate(() => window.quenvale.active('BeardFallEffectPool'));
  const cutBefore = await pool();
  // One stroke down over the chin, a second finger landing and lifting halfway through.
  await drag(page, cdp, [await positionOf(page, 'Pick'), await fromReference(page, 960, 680), await fromReference(page, 960, 330)], 1000,
             { extraFinger: await fromReference(page, 1700, 200) });
  await page.waitForTimeout(1000);
  // Every cut piece drops a fall effect from the pool, which shows from the first one on.
  const cutAfter = await pool();
  await shot(page, 'razor-stroke');
  check(!cutBefore && cutAfter, 'a touch drag of the razor cuts pieces, a second finger does not break it',
        `fall effects shown ${cutBefore} -> ${cutAfter}`);

  // The rest of the tutorial, then the rest of the beard, then Done.
  await asks('双击剃刀翻转');
  // Two taps on the razor once it rests again; slow software frames can stretch a pair of taps
  // past the game's double-tap time, so a pair that did not flip it is tried again.
  for (let attempt = 0; attempt < 4; ++attempt) {
    let razor = await positionOf(page, 'Pick');
    for (;;) {
      await page.waitForTimeout(300);
      const now = await positionOf(page, 'Pick');
      if (Math.hypot(now.x - razor.x, now.y - razor.y) < 0.5) break;
      razor = now;
    }
    await page.touchscreen.tap(razor.x, razor.y);
    await page.touchscreen.tap(razor.x, razor.y);
    const flipped = await until(page, 'the flip', () => window.quenvale.text('TutorialText') === '', null, 3000).then(() => true, () => false);
    if (flipped) break;
  }
  await until(page, 'the tutorial to close', () => window.quenvale.position('TutorialPanel') === null, null, 90000);
  check(true, 'the tutorial closed');
  const columns = [];
  for (let x = 790; x <= 1090; x += 60) columns.push(await fromReference(page, x, 680), await fromReference(page, x, 330));
  await drag(page, cdp, [await positionOf(page, 'Pick'), ...columns], 3000);
  await page.waitForTimeout(1000);
  await tap(page, 'DoneButton');
  await sceneReady(page, 'Task Complete', 20000);
  await page.waitForTimeout(500);
  const done = await state(page);
  await shot(page, 'results');
  check(done.scene === 'Task Complete' && done.unlocked === 2, 'Done leads to the results, level 2 unlocked', JSON.stringify(done));
  const frames = await page.evaluate(() => window.quenvale.frames());
  console.log(`     ${frames.frames} frames since the menu, ${(frames.frames / ((Date.now() - started) / 1000)).toFixed(1)} a second`);

  // Progress is in the browser's storage once the last sync has finished.
  await until(page, 'the settings to reach IndexedDB', () => { const s = window.quenvale.saves(); return s.done > 0 && !s.pending; }, null, 10000);
  await page.reload();
  await menuDrawn(page, 30000);
  const reloaded = await state(page);
  await shot(page, 'after-reload');
  check(reloaded.coins === done.coins && reloaded.unlocked === done.unlocked, 'a reload keeps the coins and the unlocked level',
        `coins ${done.coins} -> ${reloaded.coins}, unlocked ${done.unlocked} -> ${reloaded.unlocked}`);

  // With the server gone, the service worker's copy starts the game.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await until(page, 'the service worker to control the page', () => !!navigator.serviceWorker.controller, null, 10000);
  await server.close();
  await page.reload();
  await menuDrawn(page, 30000);
  const offline = await state(page);
  const offlineMenu = looksDrawn(await shot(page, 'offline-start'));
  check(offline.scene === 'MainMenu' && offline.unlocked === done.unlocked && offlineMenu.colours >= 12,
        'with the network cut a reload still starts the game', JSON.stringify(offline));

  // A new build on the same address: the visit that finds it gets its page, its worker keeps
  // it in a cache of its own and drops the old one, and the next start without a network is
  // the new build. Here the new build differs in its page only.
  const next = path.join(shots, 'next-build');
  fs.rmSync(next, { recursive: true, force: true });
  fs.cpSync(root, next, { recursive: true });
  const page2 = path.join(next, 'index.html');
  fs.writeFileSync(page2, fs.readFileSync(page2, 'utf8').replace('<title>', '<meta name="build" content="next"><title>'));
  const worker = path.join(next, 'sw.js');
  fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(/const BUILD = '([0-9a-f]+)'/, "const BUILD = 'next$1'"));
  const nextServer = await startServer(next, server.port, '127.0.0.1');
  await page.reload();
  await menuDrawn(page, 30000);
  const isNext = () => page.evaluate(() => !!document.querySelector('meta[name=build][content=next]'));
  // The caches as the page sees them, until only the new build's is left (or 20 s pass).
  const onlyNext = async () => {
    for (const end = Date.now() + 20000; Date.now() < end; await page.waitForTimeout(200)) {
      const names = await page.evaluate(() => caches.keys());
      if (names.length === 1 && names[0].startsWith('quenvale-next')) return names;
    }
    return page.evaluate(() => caches.keys());
  };
  const cached = await onlyNext();
  check(await isNext() && cached.length === 1 && cached[0].startsWith('quenvale-next'),
        'a new build is taken on the visit that finds it and replaces the cached one', JSON.stringify(cached));
  await nextServer.close();
  await page.reload();
  await menuDrawn(page, 30000);
  check(await isNext(), 'the next start without a network is the new build');

  // Quit in the menu's dialog (the back key opens it) steps back out of the game, to the page
  // this one was opened from.
  await page.keyboard.press('Escape');
  await until(page, 'the quit dialog', () => window.quenvale.active('QuitCanvas'), null, 5000);
  await tap(page, 'QuitYesButton');
  const left = await page.waitForURL('about:blank', { timeout: 5000 }).then(() => true, () => false);
  check(left, 'Quit leaves the game', page.url());
  check(problems.length === 0, 'no page errors', problems.join('; '));
} catch (e) {
  check(false, 'the walk through the game', e.message);
  await page.screenshot({ path: path.join(shots, 'failure.png') }).catch(() => {});
} finally {
  await browser.close();
  await server.close().catch(() => {});
}
console.log(failures ? `${failures} browser check(s) failed; screenshots in ${shots}` : `all browser checks passed; screenshots in ${shots}`);
process.exit(failures ? 1 : 0);
