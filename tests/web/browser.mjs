// What the browser tests and the performance report share: the distribution's Chromium on a
// phone-sized landscape screen with touch, the game's own readings of itself (window.quenvale),
// touches aimed at the game's objects, and screenshots read back as pixels.
import { chromium } from 'playwright-core';
import { execSync } from 'node:child_process';
import zlib from 'node:zlib';

// A phone held sideways: 844 x 390 CSS pixels at three device pixels each. The software
// WebGL here draws every pixel on the CPU, so walks through the game use one device pixel per
// CSS pixel; the canvas's sizing is checked at the phone's own ratio.
// The walks follow the Chinese texts, so the browser asks for Chinese.
export const PHONE = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true, locale: 'zh-CN' };
export const PHONE_FOR_WALKS = { ...PHONE, deviceScaleFactor: 1 };

export async function launchChromium() {
  const executablePath = execSync('command -v chromium', { shell: '/bin/sh' }).toString().trim();
  // WebGL 2 in software: headless machines have no GPU.
  return chromium.launch({ executablePath, args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'] });
}

export async function until(page, what, fn, arg, timeoutMs = 30000) {
  try {
    await page.waitForFunction(fn, arg, { timeout: timeoutMs, polling: 50 });
  } catch (e) {
    const state = await page.evaluate(() => window.quenvale ? JSON.stringify(window.quenvale.state()) : 'no game').catch(() => '?');
    throw new Error(`timed out waiting for ${what} (state ${state})`);
  }
}

export const menuDrawn = (page, timeoutMs) =>
  until(page, 'the main menu', () => window.quenvale && window.quenvale.frames().firstMenuMs >= 0, null, timeoutMs);

export const sceneReady = (page, scene, timeoutMs) =>
  until(page, `scene ${scene}`, (s) => window.quenvale && window.quenvale.ready(s), scene, timeoutMs);

export const state = (page) => page.evaluate(() => window.quenvale.state());

// The canvas's drawing pixels from its top-left corner to CSS pixels.
async function toCss(page, at) {
  const k = await page.evaluate(() => window.quenvale.pixelsPerCssPixel());
  return { x: at.x / k, y: at.y / k };
}

export async function positionOf(page, name) {
  const at = await page.evaluate((n) => window.quenvale.position(n), name);
  if (!at) throw new Error(`${name} is not on screen`);
  return toCss(page, at);
}

// A point the desktop scripts give on a 1920 x 1080 screen (y up), where it falls on this
// canvas: the camera keeps its vertical view, so heights scale and the centre stays.
export async function fromReference(page, x, y) {
  const size = await page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
  const k = size[1] / 1080;
  return toCss(page, { x: size[0] / 2 + (x - 960) * k, y: size[1] - y * k });
}

export async function tapAt(page, at) {
  await page.touchscreen.tap(at.x, at.y);
  await page.waitForTimeout(100);
}

export const tap = async (page, name) => tapAt(page, await positionOf(page, name));

// One finger along the path at an even speed;
// `extraFinger` puts a second finger down and up halfway through.
export async function drag(page, cdp, path, durationMs, { extraFinger = null } = {}) {
  // A touch every 40 ms: the game samples the finger once a frame anyway.
  const steps = Math.max(2, Math.round(durationMs / 40));
  const lengths = [0];
  for (let i = 1; i < path.length; ++i)
    lengths.push(lengths[i - 1] + Math.hypot(path[i].x - path[i - 1].x, path[i].y - path[i - 1].y));
  const total = lengths[lengths.length - 1] || 1;
  const pointAt = (d) => {
    let i = 1;
    while (i < path.length - 1 && lengths[i] < d) ++i;
    const span = lengths[i] - lengths[i - 1] || 1, t = Math.min(1, Math.max(0, (d - lengths[i - 1]) / span));
    return { x: path[i - 1].x + (path[i].x - path[i - 1].x) * t, y: path[i - 1].y + (path[i].y - path[i - 1].y) * t };
  };
  const finger = (p) => ({ x: p.x, y: p.y, id: 1 });
  const send = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  await send('touchStart', [finger(path[0])]);
  const half = Math.round(steps / 2);
  for (let s = 1; s <= steps; ++s) {
    // The browser tells the touches apart by comparing each event's list with the last.
    const two = extraFinger && s >= half && s < half + 3;
    const points = two ? [finger(pointAt((total * s) / steps)), { ...extraFinger, id: 2 }] : [finger(pointAt((total * s) / steps))];
    await send(two && s === half ? 'touchStart' : 'touchMove', points);
    await page.waitForTimeout(40);
  }
  await send('touchEnd', []);
  await page.waitForTimeout(100);
}

// A PNG (8-bit RGB or RGBA, as Chromium writes them) as rows of pixels.
export function decodePng(buffer) {
  let at = 8, width = 0, height = 0, channels = 0;
  const data = [];
  while (at < buffer.length) {
    const length = buffer.readUInt32BE(at), type = buffer.toString('ascii', at + 4, at + 8);
    const body = buffer.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0); height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[12] !== 0) throw new Error('only 8-bit, non-interlaced PNGs');
      channels = { 2: 3, 6: 4 }[body[9]];
      if (!channels) throw new Error('only RGB or RGBA PNGs');
    } else if (type === 'IDAT') data.push(body);
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels, pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)], line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const a = x >= channels ? pixels[y * stride + x - channels] : 0;
      const b = y > 0 ? pixels[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? pixels[(y - 1) * stride + x - channels] : 0;
      const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
      const predictor = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filter];
      pixels[y * stride + x] = (line[x] + predictor) & 0xff;
    }
  }
  return { width, height, channels, pixel: (x, y) => Array.from(pixels.subarray((y * width + x) * channels, (y * width + x) * channels + 3)) };
}
