// Drives the browser build in Debian's Chromium, headless, as a player's
// finger would: the page served from 127.0.0.1 by web/serve.py, touches sent
// as the touch screen's own events, the game's state read through the
// page's inspection calls (src/app/web/PageLoop.cpp).
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import path from 'node:path';
import { chromium } from 'playwright-core';

const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');

// Serves build-web/ on a free port of 127.0.0.1; resolves to the server and its address.
export async function servePage(folder = path.join(root, 'build-web')) {
  const server = spawn('python3', [path.join(root, 'web/serve.py'), '--folder', folder, '--port', '0'],
                       { stdio: ['ignore', 'pipe', 'ignore'] });
  // Its output is read to the end, never cut off: a server whose pipe closes
  // under a line it is writing ends there.
  let printed = '';
  const url = await new Promise((resolve, reject) => {
    server.stdout.on('data', (chunk) => {
      printed += chunk;
      const found = printed.match(/http:\/\/127\.0\.0\.1:\d+\//);
      if (found) resolve(found[0]);
    });
    server.on('exit', () => reject(new Error('web/serve.py ended without serving: ' + printed)));
  });
  return { server, url };
}

export async function stopServing(server) {
  if (server.exitCode !== null) return;
  server.kill();
  await once(server, 'exit');
}

// Chromium with a phone's screen: portrait, touch, one CSS pixel a pixel.
export async function openPhone(url, { width = 450, height = 800 } = {}) {
  const browser = await chromium.launch({
    executablePath: process.env.QUORVEX_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    // Root (CI) cannot use Chromium's sandbox.
    args: process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [],
  });
  const context = await browser.newContext({ viewport: { width, height }, hasTouch: true, isMobile: true });
  const page = await context.newPage();
  const log = [];
  page.on('console', (message) => log.push(message.text()));
  page.on('pageerror', (error) => log.push('page error: ' + error.message));
  const touch = await context.newCDPSession(page);
  await page.goto(url);
  return { browser, page, touch, log, width, height };
}

// The game's state as the headless runner dumps it; null before the game runs.
export async function state(phone) {
  return JSON.parse(await phone.page.evaluate(() =>
    typeof Module !== 'undefined' && Module.calledRun ? Module.ccall('quorvex_state', 'string', [], []) : 'null'));
}

// Polls until test(state) holds; fails with the last state after the time.
export async function waitFor(phone, test, what, seconds = 20) {
  const end = Date.now() + seconds * 1000;
  let last = null;
  while (Date.now() < end) {
    last = await state(phone);
    if (last && test(last)) return last;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  throw new Error(`waited ${seconds} s for ${what}; the state: ${JSON.stringify(last)}\n${phone.log.join('\n')}`);
}

async function frames(phone, count) {
  await phone.page.evaluate((n) => new Promise((resolve) => {
    const next = () => (n-- > 0 ? requestAnimationFrame(next) : resolve());
    next();
  }), count);
}

// A finger down at a point (fractions of the page from its top-left), held
// for a few frames, and lifted there.
export async function touchAt(phone, point) {
  const at = [{ x: point.x * phone.width, y: point.y * phone.height }];
  await phone.touch.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at });
  await frames(phone, 3);
  await phone.touch.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await frames(phone, 3);
}

// Where a press reaches the object at a path, or board column C when the
// path is empty; waits, as a player does, while something still covers it
// (a cover fading out), and fails with the reason after the time.
async function pressPoint(phone, objectPath, column, seconds = 10) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const point = JSON.parse(await phone.page.evaluate(([p, c]) =>
      Module.ccall('quorvex_press_point', 'string', ['string', 'number'], [p, c]), [objectPath, column]));
    if (!point.why) return point;
    if (Date.now() > end) throw new Error(point.why);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// Waits until a press reaches the object at a path.
export async function waitUntilPressable(phone, objectPath) {
  await pressPoint(phone, objectPath, 0);
}

// Touches the scene object at a path where a press reaches it (as the runner's click).
export async function touchObject(phone, objectPath) {
  await touchAt(phone, await pressPoint(phone, objectPath, 0));
}

// Touches low over board column C (as the runner's shoot).
export async function shoot(phone, column) {
  await touchAt(phone, await pressPoint(phone, '', column));
}

// The frames the page timed since the last call: [work ms, drawn] each.
export async function timedFrames(phone) {
  return JSON.parse(await phone.page.evaluate(() => Module.ccall('quorvex_timed_frames', 'string', [], [])));
}
