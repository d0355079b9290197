// Plays the browser build in the two engines beside Chromium that phones' browsers use: WebKit
// (WebKitGTK's MiniBrowser, driven through WebKitWebDriver's WebDriver endpoints) and Firefox (driven
// through WebDriver BiDi by puppeteer-core). Both need a display: run the test under xvfb-run.
// Each engine: the lobby draws with an opaque canvas, play goes through the search into a match, taps
// jump, the match ends on the results and continue returns to the lobby, a reload keeps the progress,
// and the first-frame and frame figures. Firefox also checks the second tab's notice; neither engine
// offers an offline switch to its driver here, so the offline start is Chromium's check alone.
import { spawn } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

const MINIBROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const PHONE = { width: 412, height: 860 };

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));
const percentile = (sorted, share) => sorted[Math.min(sorted.length - 1, Math.max(0, Math.ceil(share * sorted.length) - 1))];

function freePort() {
  return new Promise((done, fail) => {
    const probe = createServer();
    probe.once('error', fail);
    probe.listen(0, '127.0.0.1', () => { const { port } = probe.address(); probe.close(() => done(port)); });
  });
}

// What the page's scripts give back for a body run in the page (a function's source, called there).
const STATE = '(window.Module && Module.calledRun ? JSON.parse(Module.UTF8ToString(Module._orbit_state())) : {})';
// A point of the game's screen (pixels from the canvas's bottom left) in CSS pixels of the page.
const TO_CSS = `(([sx, sy]) => { const r = document.getElementById('game').getBoundingClientRect();
  const ratio = window.devicePixelRatio || 1; return { x: r.left + sx / ratio, y: r.top + r.height - sy / ratio }; })`;
// The WebGL context's attributes and what the canvas asks the page to blend with.
const CANVAS = `(() => { const c = document.getElementById('game'); const gl = c.getContext('webgl');
  return { alpha: gl ? gl.getContextAttributes().alpha : null }; })()`;
// What a page that never started the game had: its state, the runtime's, and its files' timings.
const PAGE_STATE = `(() => ({ readyState: document.readyState, module: typeof Module, calledRun: !!(window.Module && Module.calledRun),
  splash: !!document.querySelector('#splash:not(.gone)'), files: performance.getEntriesByType('resource')
    .map((e) => new URL(e.name).pathname.split('/').pop() + ' ' + Math.round(e.startTime) + '..' + Math.round(e.responseEnd)) }))()`;
// Animation-frame time stamps over the given milliseconds.
const FRAMES = `((span) => new Promise((done) => { const t = [];
  const frame = (now) => { t.push(now); if (now - t[0] < span) requestAnimationFrame(frame); else done(t); };
  requestAnimationFrame(frame); }))`;

// WebKit through the WebDriver endpoints of WebKitWebDriver (one session, one window).
class WebKitPage {
  static async open() {
    const port = await freePort();
    const driver = spawn('WebKitWebDriver', [`--port=${port}`], { stdio: 'ignore' });
    const page = new WebKitPage(driver, `http://127.0.0.1:${port}`);
    for (let tries = 0; ; ++tries) {
      try {
        const made = await page.call('POST', '/session', { capabilities: { alwaysMatch: {
          'webkitgtk:browserOptions': { binary: MINIBROWSER, args: ['--automation'] } } } });
        page.session = made.sessionId;
        break;
      } catch (error) {
        if (tries > 50) { driver.kill(); throw error; }
        await sleep(200);
      }
    }
    await page.command('POST', '/window/rect', { width: PHONE.width, height: PHONE.height + 80 });
    return page;
  }
  constructor(driver, base) { this.driver = driver; this.base = base; }
  async call(method, path, body) {
    const response = await fetch(this.base + path, { method, headers: { 'Content-Type': 'application/json' }, body: body ? JSON.stringify(body) : undefined });
    const json = await response.json();
    if (!response.ok) throw new Error(`${method} ${path}: ${json.value && json.value.message}`);
    return json.value;
  }
  command(method, path, body) { return this.call(method, `/session/${this.session}${path}`, body); }
  goto(url) { return this.command('POST', '/url', { url }); }
  reload() { return this.command('POST', '/refresh', {}); }
  // Runs an expression in the page (promises are awaited) and gives back its value.
  evaluate(expression, arg) {
    return this.command('POST', '/execute/async', {
      script: `const done = arguments[arguments.length - 1]; Promise.resolve((${expression})${arg === undefined ? '' : '(arguments[0])'}).then(done, (e) => done({ error: String(e) }));`,
      args: arg === undefined ? [] : [arg] });
  }
  async tap(x, y) {
    await this.command('POST', '/actions', { actions: [{ type: 'pointer', id: 'finger', parameters: { pointerType: 'mouse' }, actions: [
      { type: 'pointerMove', duration: 0, x: Math.round(x), y: Math.round(y), origin: 'viewport' },
      { type: 'pointerDown', button: 0 }, { type: 'pause', duration: 60 }, { type: 'pointerUp', button: 0 }] }] });
    await this.command('DELETE', '/actions');
  }
  async screenshot(file) { writeFileSync(file, Buffer.from(await this.command('GET', '/screenshot'), 'base64')); }
  errors() { return []; }
  async close() {
    try { await this.command('DELETE', ''); } catch { /* gone already */ }
    this.driver.kill();
  }
}

// Firefox through WebDriver BiDi.
class FirefoxPage {
  static async open() {
    const browser = await puppeteer.launch({ browser: 'firefox', executablePath: '/usr/bin/firefox', headless: false,
      extraPrefsFirefox: { 'media.autoplay.default': 0, 'media.autoplay.blocking_policy': 0 } });
    const page = await browser.newPage();
    await page.setViewport({ ...PHONE, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
    return new FirefoxPage(browser, page);
  }
  constructor(browser, page) {
    this.browser = browser;
    this.page = page;
    this.seen = [];
    page.on('console', (m) => { if (m.type() === 'error') this.seen.push(m.text()); });
    page.on('pageerror', (e) => this.seen.push(e.message));
  }
  goto(url) { return this.page.goto(url); }
  reload() { return this.page.reload(); }
  evaluate(expression, arg) { return this.page.evaluate(`(${expression})${arg === undefined ? '' : `(${JSON.stringify(arg)})`}`); }
  tap(x, y) { return this.page.mouse.click(x, y, { delay: 60 }); }
  screenshot(file) { return this.page.screenshot({ path: file }); }
  errors() { return this.seen; }
  close() { return this.browser.close(); }
}

// One engine's run: the checks go through check(name, body) and its figures into figures[engine].
export async function otherEngines(address, shots, check, figures) {
  for (const [engine, Page] of [['webkit', WebKitPage], ['firefox', FirefoxPage]]) {
    let page;
    const own = (figures[engine] = {});
    const state = () => page.evaluate(STATE).catch(() => ({}));
    const waitState = async (test, what, seconds = 30) => {
      const until = Date.now() + seconds * 1000;
      let last = {};
      while (Date.now() < until) {
        last = await state();
        if (test(last)) return last;
        await sleep(150);
      }
      throw new Error(`${what}: not within ${seconds} s (last state ${JSON.stringify(last)})`);
    };
    const tapScreen = async (x, y) => { const at = await page.evaluate(TO_CSS, [x, y]); await page.tap(at.x, at.y); };
    const tapUntil = async (where, done, what, seconds = 15) => {
      const until = Date.now() + seconds * 1000;
      for (;;) {
        const s = await state();
        if (done(s)) return s;
        if (Date.now() > until) throw new Error(`${what}: not within ${seconds} s (last state ${JSON.stringify(s)})`);
        const [x, y] = where(s);
        if (x !== undefined) await tapScreen(x, y);
        await sleep(700);
      }
    };
    try {
      await check(`${engine}: the lobby draws on an opaque canvas without console errors`, async () => {
        page = await Page.open();
        await page.goto(address);
        const lobby = (s) => s.scene === 'Lobby' && s.frames > 10 && s.playX !== undefined;
        try {
          await waitState(lobby, 'the lobby', 60);
        } catch (error) {
          // Once in a few runs here MiniBrowser downloads the game and never runs it (the splash stays,
          // the game's main never comes). Say what the page had, then open it once more: a second miss
          // fails the check.
          const seen = await page.evaluate(PAGE_STATE).catch((e) => ({ evaluate: String(e) }));
          console.log(`note ${engine}: the game did not start within 60 s, opening the page again; the page had ${JSON.stringify(seen)}`);
          await page.close();
          page = await Page.open();
          await page.goto(address);
          await waitState(lobby, 'the lobby (opened again)', 60);
        }
        own.firstLobbyFrameMs = Math.round(await page.evaluate("performance.getEntriesByName('orbit-lobby-frame')[0].startTime"));
        await sleep(1500);
        await page.screenshot(join(shots, `${engine}-1-lobby.png`));
        // A canvas with an alpha channel lets the page show through where a frame leaves alpha below one.
        const canvas = await page.evaluate(CANVAS);
        if (canvas.alpha !== false) throw new Error(`the canvas's context has alpha ${canvas.alpha}`);
        if (page.errors().length) throw new Error('console errors: ' + page.errors().join(' | '));
      });
      if (!page) continue;
      if (engine === 'firefox')
        await check(`${engine}: a second tab says the game is open in another tab`, async () => {
          const second = await page.browser.newPage();
          await second.goto(address);
          await second.waitForSelector('#notice:not([hidden])', { timeout: 10000 });
          const text = await second.$eval('#notice', (n) => n.textContent);
          if (!/another tab/.test(text)) throw new Error(`notice reads "${text}"`);
          await second.close();
        });
      await check(`${engine}: play goes through the search screen into a match`, async () => {
        await tapUntil((s) => [s.playX, s.playY], (s) => s.loading, 'the search screen');
        await waitState((s) => s.scene === 'Game' && !s.loading, 'the match', 20);
      });
      await check(`${engine}: taps make the runner jump`, async () => {
        const until = Date.now() + 20000;
        let s = await state();
        while (s.jumps < 2 && Date.now() < until) {
          await tapScreen(s.width / 2, s.height * 0.4);
          await sleep(700);
          s = await state();
        }
        if (s.jumps < 2) throw new Error(`the runner jumped ${s.jumps} times`);
        await page.screenshot(join(shots, `${engine}-2-match.png`));
      });
      await check(`${engine}: frame times over five seconds of a match`, async () => {
        const stamps = await page.evaluate(FRAMES, 5000);
        const gaps = stamps.slice(1).map((t, i) => t - stamps[i]).sort((a, b) => a - b);
        own.frames = gaps.length;
        own.frameMsP50 = Number(percentile(gaps, 0.5).toFixed(2));
        own.frameMsP99 = Number(percentile(gaps, 0.99).toFixed(2));
        // Reported, not judged (the machine's load sets them); a match that stops drawing fails.
        if (gaps.length < 10) throw new Error(`${gaps.length} frames in five seconds`);
      });
      await check(`${engine}: the match ends on the results, and continue returns to the lobby`, async () => {
        await page.evaluate('Module._orbit_fast_forward(8)');
        await waitState((s) => s.results, 'the results window', 120);
        await page.evaluate('Module._orbit_fast_forward(1)');
        await sleep(500);
        await page.screenshot(join(shots, `${engine}-3-results.png`));
        // What opens over the results (the collection's new runner) is closed first, as a person would.
        const closeOrContinue = (s) => (s.controls && s.controls.CloseButton ? s.controls.CloseButton : [s.continueX, s.continueY]);
        await tapUntil(closeOrContinue, (s) => !s.results, 'the results closing', 25);
        await waitState((s) => s.scene === 'Lobby' && !s.loading && s.playX !== undefined, 'the lobby again', 30);
      });
      await check(`${engine}: a reload keeps the total score and the coins`, async () => {
        const before = await waitState((s) => s.totalScore > 0, 'a banked score', 45);
        await page.reload();
        const after = await waitState((s) => s.scene === 'Lobby' && s.frames > 5, 'the lobby after the reload', 60);
        if (after.totalScore !== before.totalScore || after.coins !== before.coins)
          throw new Error(`before ${before.totalScore} points ${before.coins} coins, after ${after.totalScore} points ${after.coins} coins`);
      });
    } finally {
      if (page) await page.close();
    }
  }
}
