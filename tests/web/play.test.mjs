// The browser build in real Chromium: a first visit passes the age gate and
// plays a classic game by touch; a reload offers that board again in the
// unfinished-game pop-up; a hidden page stands still. Needs scripts/web to
// have built build-web/.
import assert from 'node:assert/strict';
import path from 'node:path';
import { test } from 'node:test';
import {
  openPhone, servePage, shoot, state, stopServing, touchObject, waitFor, waitUntilPressable,
} from './PageDriver.mjs';

const screenshot = process.env.QUORVEX_WEB_SCREENSHOT ||
  path.resolve(path.dirname(new URL(import.meta.url).pathname), '../../build-web/test-web.png');

test('a game played by touch in Chromium is offered again after a reload', async () => {
  const { server, url } = await servePage();
  let phone;
  try {
    phone = await openPhone(url);
    await waitFor(phone, (s) => s.panels.join() === 'Home,Agreement', 'the age gate of a first visit');
    const pad = 'Canvas/Panels/Agreement/Dialog/Pad/';
    for (const key of ['Key2', 'Key5']) await touchObject(phone, pad + key);
    await touchObject(phone, 'Canvas/Panels/Agreement/Dialog/Accept');
    await waitFor(phone, (s) => s.panels.length === 1 && s.panels[0] === 'Home', 'the home screen');

    await touchObject(phone, 'Canvas/Panels/Home/Play');
    await waitFor(phone, (s) => s.state === 'CourseHandle' && s.panels.length === 0, 'the tutorial shot');
    await shoot(phone, 2);  // the tutorial takes the middle column only
    let played = await waitFor(phone, (s) => s.state === 'Handle', 'the game after the tutorial shot');
    for (const column of [0, 4, 1]) {
      const before = played.frame;
      await shoot(phone, column);
      played = await waitFor(phone, (s) => s.state === 'Handle' && s.frame > before, `the shot into column ${column}`);
    }
    const bricks = played.columns.flat().length;
    assert.ok(bricks > 0, 'the touches shot bricks onto the board: ' + JSON.stringify(played.columns));

    // Reloading the page leaves it, as closing the app does: the game is kept.
    await phone.page.reload();
    const offered = await waitFor(phone, (s) => s.panels.includes('Pop'), 'the unfinished-game pop-up');
    assert.deepEqual(offered.columns, played.columns, 'the pop-up offers the board that was played');
    assert.equal(offered.score, played.score);
    await waitUntilPressable(phone, 'Canvas/Panels/Pop/Dialog/Continue');
    await phone.page.screenshot({ path: screenshot });
    await touchObject(phone, 'Canvas/Panels/Pop/Dialog/Continue');
    const resumed = await waitFor(phone, (s) => s.state === 'StartWait' && s.panels.length === 0, 'the game continued');
    assert.deepEqual(resumed.columns, played.columns, 'the game goes on with that board');
    assert.deepEqual(phone.log.filter((line) => /error/i.test(line)), [], 'nothing went wrong on the way');
  } finally {
    if (phone) await phone.browser.close();
    await stopServing(server);
  }
});

// Headless Chromium never hides its page, so the page is told it is hidden
// the way a browser tells it: its visibility and the event.
async function setHidden(phone, hidden) {
  await phone.page.evaluate((h) => {
    Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

test('a hidden page stands still and plays on once shown', async () => {
  const { server, url } = await servePage();
  let phone;
  try {
    phone = await openPhone(url);
    await waitFor(phone, (s) => s.panels.join() === 'Home,Agreement', 'the age gate of a first visit');
    await setHidden(phone, true);
    const hidden = await state(phone);
    await new Promise((resolve) => setTimeout(resolve, 500));
    assert.equal((await state(phone)).frame, hidden.frame, 'no game time passes in the background');
    await setHidden(phone, false);
    await waitFor(phone, (s) => s.frame > hidden.frame + 10, 'the game going on once shown');
  } finally {
    if (phone) await phone.browser.close();
    await stopServing(server);
  }
});
