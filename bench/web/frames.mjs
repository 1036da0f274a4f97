// The browser build's frame cost at a phone's size, from the page's own
// timing (each frame's work, drawing and showing included, timed in the
// page): a classic game in play, its stack creeping after a few shots, and
// the pause panel's entrance. Prints one line of JSON:
//   {"size": "WxH", "play": {...}, "entrance": {...}}, each with the drawn
//   frames' count, mean and worst in ms.
// Run by bench/compare.py after scripts/web; node bench/web/frames.mjs [WxH].
import {
  openPhone, servePage, shoot, stopServing, timedFrames, touchObject, waitFor,
} from '../../tests/web/PageDriver.mjs';

const [width, height] = (process.argv[2] || '1080x1920').split('x').map(Number);
const PLAY_SECONDS = 1.5;
const ENTRANCE_SECONDS = 0.6;  // the panel's entrance and more; a still frame is not drawn
const SHOTS = [0, 4, 1, 3, 0, 4, 1, 3];

const pause = (seconds) => new Promise((resolve) => setTimeout(resolve, seconds * 1000));

function summary(frames) {
  const drawn = frames.filter(([, wasDrawn]) => wasDrawn).map(([ms]) => ms);
  const mean = drawn.reduce((sum, ms) => sum + ms, 0) / Math.max(1, drawn.length);
  return { drawn: drawn.length, meanMs: mean, worstMs: Math.max(0, ...drawn) };
}

const { server, url } = await servePage();
let phone;
try {
  phone = await openPhone(url, { width, height });
  await waitFor(phone, (s) => s.panels.join() === 'Home,Agreement', 'the age gate');
  for (const key of ['Key2', 'Key5']) await touchObject(phone, 'Canvas/Panels/Agreement/Dialog/Pad/' + key);
  await touchObject(phone, 'Canvas/Panels/Agreement/Dialog/Accept');
  await waitFor(phone, (s) => s.panels.join() === 'Home', 'the home screen');
  await touchObject(phone, 'Canvas/Panels/Home/Play');
  await waitFor(phone, (s) => s.state === 'CourseHandle' && s.panels.length === 0, 'the tutorial shot');
  await shoot(phone, 2);
  let played = await waitFor(phone, (s) => s.state === 'Handle', 'the game');
  for (const column of SHOTS) {
    const before = played.frame;
    await shoot(phone, column);
    played = await waitFor(phone, (s) => s.state === 'Handle' && s.frame > before, 'the shot');
  }
  await timedFrames(phone);
  await pause(PLAY_SECONDS);
  const play = summary(await timedFrames(phone));

  await timedFrames(phone);
  await touchObject(phone, 'Canvas/Board/HUD/PauseButton');
  await pause(ENTRANCE_SECONDS);
  const entrance = summary(await timedFrames(phone));
  console.log(JSON.stringify({ size: `${width}x${height}`, play, entrance }));
} finally {
  if (phone) await phone.browser.close();
  await stopServing(server);
}
