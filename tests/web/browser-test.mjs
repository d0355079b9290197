// Plays the browser build in Debian's chromium with a phone emulated, then in WebKit and Firefox
// (engines.mjs), and prints the figures. Usage: xvfb-run -a node browser-test.mjs SITE_FOLDER [SHOT_FOLDER]
// Checks: the lobby draws without console errors (and a second tab is told the game runs elsewhere);
// the lobby's music plays on without a gap at 10 frames a second; play goes through the search into a match; taps make the runner jump; the match ends on the results
// and continue returns to the lobby; a reload keeps the score and coins; an offline reload starts the
// game and plays into a match; the frame times over ten seconds of a match; then the checks of dead-ends.mjs,
// the name field with a phone's keyboard (name-field.mjs), the font's extra part after an English lobby
// (a Cyrillic name typed and the search waiting while it is on its way) and before a Russian, Japanese
// or Korean one (font-parts.mjs), and every screen on five phone viewports (phone-fit.mjs).
import { chromium, devices } from 'playwright-core';
import { accessSync, constants, mkdirSync, readdirSync, readFileSync, statSync } from 'node:fs';
import { delimiter, join, resolve } from 'node:path';
import { gzipSync } from 'node:zlib';
import { serve } from '../../scripts/serve-web.mjs';
import { slowFrameSound } from './slow-frames.mjs';
import { otherEngines } from './engines.mjs';
import { phoneFit } from './phone-fit.mjs';

const site = resolve(process.argv[2] || 'build/web/site');
const shots = resolve(process.argv[3] || join(site, '..', 'browser-test'));
mkdirSync(shots, { recursive: true });

function chromiumOnPath() {
  for (const dir of (process.env.PATH || '').split(delimiter))
    for (const name of ['chromium', 'chromium-browser']) {
      const file = join(dir, name);
      try { accessSync(file, constants.X_OK); return file; } catch { /* next */ }
    }
  throw new Error('no chromium on PATH (Debian package chromium)');
}

// What the game reports through its test hook.
const state = (page) => page.evaluate(() => (window.Module && Module.calledRun ? JSON.parse(Module.UTF8ToString(Module._orbit_state())) : {}));
async function waitState(page, test, what, seconds = 30) {
  const until = Date.now() + seconds * 1000;
  let last = {};
  while (Date.now() < until) {
    last = await state(page).catch(() => ({}));
    if (test(last)) return last;
    await page.waitForTimeout(100);
  }
  throw new Error(`${what}: not within ${seconds} s (last state ${JSON.stringify(last)})`);
}
// A tap at a point of the game's screen (pixels from the canvas's bottom left).
async function tapScreen(page, x, y) {
  const at = await page.evaluate(([sx, sy]) => {
    const r = document.getElementById('game').getBoundingClientRect();
    const ratio = window.devicePixelRatio || 1;
    return { x: r.left + sx / ratio, y: r.top + r.height - sy / ratio };
  }, [x, y]);
  await page.touchscreen.tap(at.x, at.y);
}
// Taps where `where` says until `done` holds, as a person taps again when a button did not react
// (the lobby's buttons take taps only once their entrance is over).
async function tapUntil(page, where, done, what, seconds = 10) {
  const until = Date.now() + seconds * 1000;
  for (;;) {
    const s = await state(page);
    if (done(s)) return s;
    if (Date.now() > until) throw new Error(`${what}: not within ${seconds} s (last state ${JSON.stringify(s)})`);
    const [x, y] = where(s);
    if (x !== undefined) await tapScreen(page, x, y);
    await page.waitForTimeout(700);
  }
}
// How many different colours a screenshot shows (a blank or one-colour frame shows one or two).
async function colours(page, png) {
  return page.evaluate(async (b64) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + b64;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const data = context.getImageData(0, 0, image.width, image.height).data;
    const seen = new Set();
    for (let i = 0; i < data.length; i += 4 * 97) seen.add((data[i] >> 4) << 8 | (data[i + 1] >> 4) << 4 | data[i + 2] >> 4);
    return seen.size;
  }, png.toString('base64'));
}
async function shot(page, name) {
  const png = await page.screenshot({ path: join(shots, name + '.png') });
  return colours(page, png);
}
const percentile = (sorted, share) => sorted[Math.min(sorted.length - 1, Math.max(0, Math.ceil(share * sorted.length) - 1))];

// Every file of the folder compressed, leaving out its precompressed copies.
function gzipTotal(folder) {
  let total = 0;
  for (const entry of readdirSync(folder, { recursive: true })) {
    const file = join(folder, String(entry));
    if (statSync(file).isFile() && !/\.(gz|br)$/.test(file)) total += gzipSync(readFileSync(file), { level: 9 }).length;
  }
  return total;
}

const failures = [];
const figures = {};
async function check(name, body) {
  try {
    await body();
    console.log(`ok   ${name}`);
  } catch (error) {
    failures.push(name);
    console.log(`FAIL ${name}: ${error.message.split('\n')[0]}`);
  }
}

const { server, address } = await serve(site);
const browser = await chromium.launch({
  executablePath: chromiumOnPath(),
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--autoplay-policy=no-user-gesture-required'],
});
const context = await browser.newContext({ ...devices['Pixel 7'] });
const page = await context.newPage();
const errors = [];
page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
page.on('pageerror', (e) => errors.push(e.message));

try {
  await check('the lobby draws without console errors', async () => {
    await page.goto(address);
    const s = await waitState(page, (s) => s.scene === 'Lobby' && s.frames > 10 && s.playX !== undefined, 'the lobby');
    figures.firstLobbyFrameMs = Math.round(await page.evaluate(() => performance.getEntriesByName('orbit-lobby-frame')[0].startTime));
    figures.firstVisitBytes = await page.evaluate(() => performance.getEntriesByType('navigation').concat(performance.getEntriesByType('resource'))
      .reduce((sum, e) => sum + (e.encodedBodySize || 0), 0));
    if (s.width < 1000 || s.height < 2000) throw new Error(`canvas ${s.width} x ${s.height} is not the phone's pixels`);
    const n = await shot(page, '1-lobby');
    if (n < 20) throw new Error(`the lobby shows ${n} colours: blank`);
    if (errors.length) throw new Error('console errors: ' + errors.join(' | '));
  });

  await check('a second tab says the game is open in another tab', async () => {
    const second = await context.newPage();
    await second.goto(address);
    await second.waitForSelector('#notice:not([hidden])', { timeout: 10000 });
    const text = await second.textContent('#notice');
    if (!/another tab/.test(text)) throw new Error(`notice reads "${text}"`);
    if ((await state(second)).frames) throw new Error('the second tab runs the game too');
    await second.close();
  });

  await slowFrameSound(page, check, state, waitState);

  await check('play goes through the search screen into a match', async () => {
    await tapUntil(page, (s) => [s.playX, s.playY], (s) => s.loading, 'the search screen');
    await page.waitForTimeout(800);
    await shot(page, '2-search');
    await waitState(page, (s) => s.scene === 'Game' && !s.loading, 'the match', 45);
  });

  await check('taps make the runner jump', async () => {
    const until = Date.now() + 20000;
    let s = await state(page);
    while (s.jumps < 2 && Date.now() < until) {
      await tapScreen(page, s.width / 2, s.height * 0.4);
      await page.waitForTimeout(700);
      s = await state(page);
    }
    if (s.jumps < 2) throw new Error(`the runner jumped ${s.jumps} times`);
    await shot(page, '3-match');
  });

  await check('the match ends on the results, and continue returns to the lobby', async () => {
    await page.evaluate(() => Module._orbit_fast_forward(8));
    const s = await waitState(page, (s) => s.results, 'the results window', 90);
    await page.evaluate(() => Module._orbit_fast_forward(1));
    await page.waitForTimeout(500);
    await shot(page, '4-results');
    figures.afterMatch = { totalScore: s.totalScore, coins: s.coins };
    await tapUntil(page, (s) => [s.continueX, s.continueY], (s) => !s.results, 'the results closing');
    await waitState(page, (s) => s.scene === 'Lobby' && !s.loading && s.playX !== undefined, 'the lobby again', 20);
  });

  await check('a reload keeps the total score and the coins', async () => {
    const before = await waitState(page, (s) => s.totalScore > 0, 'a banked score', 45);
    await page.reload();
    const after = await waitState(page, (s) => s.scene === 'Lobby' && s.frames > 5, 'the lobby after the reload');
    if (after.totalScore !== before.totalScore || after.coins !== before.coins)
      throw new Error(`before ${before.totalScore} points ${before.coins} coins, after ${after.totalScore} points ${after.coins} coins`);
  });

  await check('an offline reload still starts the game and plays into a match', async () => {
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 10000 });
    await context.setOffline(true);
    await page.reload();
    await waitState(page, (s) => s.scene === 'Lobby' && s.frames > 5, 'the lobby offline');
    const n = await shot(page, '6-offline');
    if (n < 20) throw new Error(`the offline lobby shows ${n} colours`);
    // The later part of the download comes from the offline copy too: the search ends in a match.
    await tapUntil(page, (s) => [s.playX, s.playY], (s) => s.loading, 'the search screen offline');
    const s = await waitState(page, (s) => s.scene === 'Game' && !s.loading, 'the match offline', 15);
    if (!s.assetsReady) throw new Error('the match started without all its assets');
    await shot(page, '6-offline-match');
    await page.reload();
    await waitState(page, (s) => s.scene === 'Lobby' && s.frames > 5, 'the lobby offline again');
    await context.setOffline(false);
  });

  await check('frame times over ten seconds of a match', async () => {
    const s = await waitState(page, (s) => s.playX !== undefined && !s.loading, 'the play button');
    await tapUntil(page, (s) => [s.playX, s.playY], (s) => s.loading, 'the search screen');
    await waitState(page, (s) => s.scene === 'Game' && !s.loading, 'the match', 45);
    const before = await state(page);
    const stamps = await page.evaluate(() => new Promise((done) => {
      const t = [];
      const frame = (now) => { t.push(now); if (now - t[0] < 10000) requestAnimationFrame(frame); else done(t); };
      requestAnimationFrame(frame);
    }));
    const gaps = stamps.slice(1).map((t, i) => t - stamps[i]).sort((a, b) => a - b);
    figures.frames = gaps.length;
    figures.frameMsP50 = Number(percentile(gaps, 0.5).toFixed(2));
    figures.frameMsP99 = Number(percentile(gaps, 0.99).toFixed(2));
    // The figures are reported, not judged: this machine's load sets them (the speed of the game's own
    // code is measured in bench/). What fails is a match that stops drawing.
    const drawn = (await state(page)).frames - before.frames;
    if (drawn < 20) throw new Error(`the game drew ${drawn} frames in ten seconds (the browser ${gaps.length})`);
  });
  await (await import('./storage-checks.mjs')).default({ browser, address, devices, check, state, waitState, tapUntil, shot });
  if (errors.length) failures.push('console errors: ' + errors.join(' | '));
  await (await import('./dead-ends.mjs')).default({ browser, address, check, state, waitState, tapScreen, tapUntil, shot });
  await (await import('./first-visit.mjs')).firstVisit({ browser, address, site, devices, check, figures, state, waitState, tapUntil });
  await (await import('./name-field.mjs')).default({ browser, address, check, state, waitState, tapScreen, shot });
  await (await import('./font-parts.mjs')).default({ browser, address, devices, check, state, waitState, tapScreen, tapUntil, shot });
  await phoneFit({ browser, address, shots, check, figures, waitState });
  await (await import('./replay.mjs')).default({ browser, address, site, check, state, waitState, tapScreen, tapUntil, shot });
  await browser.close();
  await otherEngines(address, shots, check, figures);
} finally {
  await browser.close();
  server.close();
}

figures.siteGzipBytes = gzipTotal(site);
console.log(JSON.stringify({ browser: figures }));
if (figures.siteGzipBytes > 1.5 * 1024 * 1024) failures.push(`transfer ${figures.siteGzipBytes} bytes is over 1.5 MB`);
if (failures.length) {
  console.log(`${failures.length} browser check(s) failed; screenshots in ${shots}`);
  process.exit(1);
}
