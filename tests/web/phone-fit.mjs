// Every screen on five phone and tablet viewports: the game's screen tour (orbit_tour_start) walks the
// lobby's windows, the search, a match, the results and the way back; at each screen the test hook's
// `offscreen` (controls leaving the screen or its safe area) must be empty and, on the 375-pixel-wide
// phone, `minTapCss` at least 44. A screenshot of each screen is kept, with the stand-in notch and home
// bar shaded. Headless browsers report no safe-area insets: the page takes them from "?insets=".
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const viewports = [
  { name: '375x667', width: 375, height: 667, ratio: 2, minTap: 44 },
  { name: '390x844', width: 390, height: 844, ratio: 3, insets: [47, 0, 34, 0] },
  { name: '412x915', width: 412, height: 915, ratio: 2.625 },
  { name: '768x1024', width: 768, height: 1024, ratio: 2 },
  { name: '915x412', width: 915, height: 412, ratio: 2.625 },
];

// Shades the stand-in notch and home bar on the page, as a phone draws them over the game.
async function shadeInsets(page, [top, right, bottom, left]) {
  await page.evaluate(([t, r, b, l]) => {
    const bar = (css) => {
      const div = document.createElement('div');
      div.style.cssText = 'position:fixed;pointer-events:none;background:rgba(0,0,0,0.45);z-index:10;' + css;
      document.body.appendChild(div);
    };
    bar(`left:0;right:0;top:0;height:${t}px`);
    bar(`left:0;right:0;bottom:0;height:${b}px`);
    if (l) bar(`left:0;top:0;bottom:0;width:${l}px`);
    if (r) bar(`right:0;top:0;bottom:0;width:${r}px`);
  }, [top, right, bottom, left]);
}

// Walks every screen on one viewport; returns one entry per screen. `until(page, test, what, seconds)`
// waits for the test hook's state to pass a test.
async function tour(browser, address, viewport, folder, until) {
  const context = await browser.newContext({
    viewport: { width: viewport.width, height: viewport.height },
    deviceScaleFactor: viewport.ratio,
    isMobile: true,
    hasTouch: true,
  });
  try {
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(e.message));
    await page.goto(address + (viewport.insets ? `?insets=${viewport.insets.join(',')}` : ''));
    await until(page, (s) => s.scene === 'Lobby' && s.frames > 10, 'the lobby', 60);
    if (viewport.insets) await shadeInsets(page, viewport.insets);
    await page.evaluate(() => Module._orbit_tour_start());
    const screens = [];
    for (;;) {
      const s = await until(page, (s) => s.tourDone || s.tourReady, 'the next screen', 240);
      if (s.tourDone) break;
      const n = String(screens.length + 1).padStart(2, '0');
      await page.screenshot({ path: join(folder, `${n}-${s.tourStop}.png`) });
      screens.push({ screen: s.tourStop, missed: s.tourMissed, offscreen: s.offscreen, offscreenTexts: s.offscreenTexts, minTapCss: s.minTapCss,
        smallest: s.smallestControl, canvas: [s.width, s.height] });
      await page.evaluate(() => Module._orbit_tour_next());
      await until(page, (t) => t.tourDone || t.tourStop !== s.tourStop, 'leaving the screen', 10);
    }
    if (errors.length) throw new Error('page errors: ' + errors.join(' | '));
    return screens;
  } finally {
    await context.close();
  }
}

export async function phoneFit({ browser, address, shots, check, figures, waitState }) {
  const report = {};
  for (const viewport of viewports) {
    await check(`every screen fits ${viewport.name} (ratio ${viewport.ratio}${viewport.insets ? ', notch and home bar' : ''})`, async () => {
      const folder = join(shots, 'phone-fit', viewport.name);
      mkdirSync(folder, { recursive: true });
      let screens = await tour(browser, address, viewport, folder, waitState);
      // A stop the tour could not reach in time (a kill that did not come, under a heavy load) is a
      // matter of the match's timing, not of the fit: the tour runs once more, and a second miss fails.
      const missed = screens.filter((s) => s.missed).map((s) => s.screen);
      if (missed.length) {
        console.log(`note ${viewport.name}: the tour did not reach ${missed.join(', ')} in time; it runs once more`);
        screens = await tour(browser, address, viewport, folder, waitState);
      }
      writeFileSync(join(folder, 'screens.json'), JSON.stringify(screens, null, 1));
      const taps = screens.filter((s) => s.minTapCss > 0).map((s) => s.minTapCss);
      report[viewport.name] = { screens: screens.length, offscreen: screens.reduce((n, s) => n + s.offscreen.length, 0),
        minTapCss: taps.length ? Math.min(...taps) : 0 };
      const problems = [];
      if (screens.length < 20) problems.push(`only ${screens.length} screens`);
      for (const s of screens) {
        if (s.missed) problems.push(`${s.screen}: not reached`);
        if (s.offscreen.length) problems.push(`${s.screen}: off the screen or its safe area: ${s.offscreen.join(', ')}`);
        if (s.offscreenTexts.length) problems.push(`${s.screen}: texts off the screen or its safe area: ${s.offscreenTexts.join(', ')}`);
        if (viewport.minTap && s.minTapCss > 0 && s.minTapCss < viewport.minTap)
          problems.push(`${s.screen}: ${s.smallest} is ${s.minTapCss} CSS pixels, under ${viewport.minTap}`);
      }
      if (problems.length) throw new Error(problems.join('; '));
    });
  }
  figures.phoneFit = report;
}
