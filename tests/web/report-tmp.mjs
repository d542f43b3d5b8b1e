// The web game's three performance figures, measured in headless Chromium here:
//   transfer   the whole game folder (page, script, wasm, data, manifest, icons, worker) gzip
//              as the server sends it: all a first visit and the service worker's copy can
//              download; at most 1.5 MB. What the page itself fetched is shown beside it.
//   menu       from navigation to the first frame that drew the main menu, in a fresh profile
//              of a browser that has drawn a plain page before; at most 1.5 s, with the
//              start-up's steps on the way: the downloads, the wasm instantiated,
//              main, the content registered and the first scene built, the drawing context
//              made, its shaders built, the first frame
//   frame work the slowest frame's own work (its start to the return of its last GL call)
//              after the first menu frame, through level selection, level 1's task list and
//              into the task, scene changes included; at most 8 ms
//   node tests/web/report.mjs BUILD_DIR
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { startServer } from '../../scripts/web/serve.mjs';
import { PHONE, launchChromium, menuDrawn, sceneReady, tap, tapAt, fromReference, until } from './browser.mjs';

const root = path.resolve(process.argv[2] || 'build/web');
const server = await startServer(root, 0, '127.0.0.1');
const url = `http://127.0.0.1:${server.port}/`;
// A browser just started pays a good part of a second, in software, to set up its first
// drawn frame, whatever the page. A player's browser has drawn pages before; so the menu's
// figure is taken in a browser that drew a plain page first, and the same first visit in a
// browser just started is told beside it.
const coldMs = await (async () => {
  const cold = await launchChromium();
  try {
    const page = await (await cold.newContext(PHONE)).newPage();
    await page.goto(url);
    await menuDrawn(page, 30000);
    return (await page.evaluate(() => window.quenvale.frames())).firstMenuMs;
  } finally {
    await cold.close();
  }
})();
const browser = await launchChromium();
let failed = false;
const figure = (name, value, unit, limit) => {
  const ok = value <= limit;
  failed ||= !ok;
  console.log(`${name.padEnd(12)} ${value.toFixed(unit === 'MB' ? 3 : unit === 's' ? 2 : 1).padStart(8)} ${unit}  (limit ${limit} ${unit}) ${ok ? 'ok' : 'OVER'}`);
};
try {
  {
    const plain = await browser.newContext(PHONE);
    const page = await plain.newPage();
    await page.setContent('<body style="background:#1f3b69"></body>');
    await page.waitForTimeout(500);
    await plain.close();
  }
  // A fresh profile: nothing cached, no service worker yet.
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  page.on("console", (m) => { if (m.text().startsWith("TMP")) console.log(m.text()); });
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  let bytes = 0;
  const seen = [];
  cdp.on('Network.loadingFinished', (e) => { bytes += e.encodedDataLength; });
  cdp.on('Network.responseReceived', (e) => seen.push(e.response.url.split('/').pop() || 'index.html'));
  await page.goto(url);
  await menuDrawn(page, 30000);
  // The service worker fetches its copy of every file once, as a first visit does.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForTimeout(1000);
  const firstMenu = (await page.evaluate(() => window.quenvale.frames())).firstMenuMs;
  const steps = await page.evaluate(() => {
    const downloaded = Math.max(...performance.getEntriesByType('resource')
      .filter((e) => /\.(js|wasm|data)$/.test(e.name)).map((e) => e.responseEnd));
    return [['downloads', downloaded], ...performance.getEntriesByType('mark')
      .filter((e) => e.name.startsWith('quenvale ')).map((e) => [e.name.slice(9), e.startTime])];
  });

  // Frames after the menu: level selection, the task list, into the task and its first seconds.
  await tap(page, 'PlayButton');
  await sceneReady(page, 'LevelSelection');
  await tap(page, '1');
  await sceneReady(page, 'LevelTask', 60000);
  await tap(page, 'NextButton');
  await sceneReady(page, 'BeardCut', 30000);
  await tapAt(page, await fromReference(page, 40, 1040));
  await until(page, 'the tutorial', () => window.quenvale.position('TutorialPanel') !== null, null, 30000);
  const frames = await page.evaluate(() => window.quenvale.frames());
  await context.close();

  let whole = 0;
  for (const f of fs.readdirSync(root)) whole += zlib.gzipSync(fs.readFileSync(path.join(root, f)), { level: 9 }).length;
  console.log(`the page fetched ${(bytes / 1e6).toFixed(3)} MB over the network: ${[...new Set(seen)].sort().join(', ')}`);
  figure('transfer', whole / 1e6, 'MB', 1.5);
  figure('menu', firstMenu / 1000, 's', 1.5);
  console.log(`(start-up: ${steps.map(([step, ms]) => `${step} ${(ms / 1000).toFixed(2)}`).join(', ')}, menu ${(firstMenu / 1000).toFixed(2)} s;`);
  console.log(` in a browser just started, the menu was drawn at ${(coldMs / 1000).toFixed(2)} s)`);
  figure('frame work', frames.worstMs, 'ms', 8);
  console.log(`(worst of ${frames.frames} frames after the first menu frame: frame ${frames.worstFrame}; ${frames.overBudget} over 8 ms)`);
  console.log(`the slowest: ${frames.slowest.map((f) => `${f.ms.toFixed(1)} ms (frame ${f.frame}, ${f.scene})`).join('; ')}`);
} finally {
  await browser.close();
  await server.close();
}
process.exit(failed ? 1 : 0);
