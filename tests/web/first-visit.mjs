// A first visit's speed in Chromium: the first lobby frame after the navigation started, with a fresh
// profile (no cache, no service worker), once on a slow phone on slow 4G (150 ms round trip, 1.6 Mbit/s
// down, 750 kbit/s up, the processor four times slower, through the DevTools Protocol) and once as it
// is on 127.0.0.1. The times are figures to read against the goals (3 s and 1 s), not checks; the check
// is that the lobby comes before the rest of the download (the font's extra part too) is even asked for,
// that the rest then arrives, and that the game's files come compressed (Brotli, as the browser accepts it).
// Alone: node first-visit.mjs SITE_FOLDER (prints the figures and where the time went).
import { readFileSync } from 'node:fs';
import { get } from 'node:http';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

export const SlowPhone = {
  network: { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 },
  cpuRate: 4,
};
// The files of the game that must come compressed.
const Compressed = ['game.js', 'game.wasm', 'game.data', 'game-later.data', 'game-font.data'];

// One visit in a context of its own; resolves to its figures and the files it fetched.
async function visit(browser, address, devices, throttled) {
  const context = await browser.newContext({ ...devices['Pixel 7'] });
  try {
    const page = await context.newPage();
    const encodings = {};
    page.on('response', (r) => { encodings[new URL(r.url()).pathname.split('/').pop()] = r.headers()['content-encoding'] || 'none'; });
    if (throttled) {
      const cdp = await context.newCDPSession(page);
      await cdp.send('Network.enable');
      await cdp.send('Network.emulateNetworkConditions', SlowPhone.network);
      await cdp.send('Emulation.setCPUThrottlingRate', { rate: SlowPhone.cpuRate });
    }
    await page.goto(address, { waitUntil: 'commit' });
    await page.waitForFunction(() => performance.getEntriesByName('orbit-lobby-frame').length > 0, null, { timeout: 60000, polling: 50 });
    const lobbyAt = await page.evaluate(() => performance.getEntriesByName('orbit-lobby-frame')[0].startTime);
    // The later part of the download.
    const ready = await page.waitForFunction(() => {
      const mark = performance.getEntriesByName('orbit-assets-ready')[0];
      return mark ? mark.startTime : 0;
    }, null, { timeout: 60000, polling: 100 }).then((h) => h.jsonValue()).catch(() => null);
    const files = await page.evaluate(() => performance.getEntriesByType('navigation').concat(performance.getEntriesByType('resource'))
      .map((e) => ({ file: new URL(e.name).pathname.split('/').pop() || '(page)', startMs: Math.round(e.startTime), endMs: Math.round(e.responseEnd), bytes: e.encodedBodySize || 0 })));
    const lobby = { at: lobbyAt, files };
    const before = lobby.files.filter((f) => f.endMs <= lobby.at);
    return {
      firstLobbyFrameMs: Math.round(lobby.at),
      bytesBeforeLobby: before.reduce((sum, f) => sum + f.bytes, 0),
      allAssetsMs: ready === null ? null : Math.round(ready),
      files: lobby.files,
      encodings,
    };
  } finally {
    await context.close();
  }
}

// The headers of a response to a GET with this Accept-Encoding (none: no header).
function headersFor(url, acceptEncoding) {
  return new Promise((done, fail) => {
    const request = get(url, { headers: acceptEncoding === undefined ? {} : { 'Accept-Encoding': acceptEncoding } }, (response) => {
      response.resume();
      response.on('end', () => done(response.headers));
    });
    request.on('error', fail);
  });
}

// The server's side: each file in the encoding the request accepts, Brotli first, with its own type.
async function encodings(address, check) {
  await check('the server sends the encoding a request accepts, with Vary and the type', async () => {
    const cases = [['gzip, deflate, br', 'br'], ['gzip', 'gzip'], ['br;q=0, gzip', 'gzip'], [undefined, undefined], ['identity', undefined]];
    const wrong = [];
    for (const [accept, expected] of cases) {
      const h = await headersFor(address + 'game.wasm', accept);
      if (h['content-encoding'] !== expected) wrong.push(`"${accept}" got ${h['content-encoding']}, not ${expected}`);
      if (h['content-type'] !== 'application/wasm') wrong.push(`"${accept}" got the type ${h['content-type']}`);
      if (!/accept-encoding/i.test(h.vary || '')) wrong.push(`"${accept}" got no Vary: Accept-Encoding`);
    }
    if (wrong.length) throw new Error(wrong.join('; '));
  });
}

// With the rest of the download held back, the search before a match goes on with its texts and the
// match starts only once the rest is in.
async function searchWaits({ browser, address, devices, check, state, waitState, tapUntil }) {
  await check('the search waits with its texts for the rest of the download', async () => {
    const context = await browser.newContext({ ...devices['Pixel 7'] });
    try {
      let release;
      const held = new Promise((done) => { release = done; });
      await context.route('**/game-later.data', async (route) => { await held; await route.continue(); });
      const page = await context.newPage();
      await page.goto(address);
      await waitState(page, (s) => s.scene === 'Lobby' && s.frames > 10 && s.playX !== undefined, 'the lobby');
      await tapUntil(page, (s) => [s.playX, s.playY], (s) => s.loading, 'the search screen');
      await page.waitForTimeout(6000);
      const waiting = await state(page);
      if (waiting.scene !== 'Lobby' || !waiting.loading || waiting.assetsReady)
        throw new Error(`6 s into the search without the rest: scene ${waiting.scene}, loading ${waiting.loading}, assets ready ${waiting.assetsReady}`);
      release();
      const s = await waitState(page, (s) => s.scene === 'Game' && !s.loading, 'the match once the rest is in', 20);
      if (!s.assetsReady) throw new Error('the match started without the rest of the assets');
    } finally {
      await context.close();
    }
  });
}

// The checks of the browser test: add firstVisit to the figures.
export async function firstVisit({ browser, address, site, devices, check, figures, state, waitState, tapUntil }) {
  await encodings(address, check);
  await searchWaits({ browser, address, devices, check, state, waitState, tapUntil });
  await check('a first visit shows the lobby first, then fetches the rest, compressed', async () => {
    const fast = await visit(browser, address, devices, false);
    const slow = await visit(browser, address, devices, true);
    figures.firstVisit = {
      lobbyMs: fast.firstLobbyFrameMs, allAssetsMs: fast.allAssetsMs,
      slow4gLobbyMs: slow.firstLobbyFrameMs, slow4gAllAssetsMs: slow.allAssetsMs, bytesBeforeLobby: slow.bytesBeforeLobby,
    };
    const wrong = [];
    // The icons and the game's pages are files of the site, not in the package the lobby waits for.
    const packed = readFileSync(join(site, 'game.data.js'), 'utf8').match(/\/assets\/(Icons|Pages)\/[^"]*/g);
    if (packed) wrong.push(`game.data holds ${packed.join(', ')}`);
    for (const v of [fast, slow]) {
      const early = v.files.filter((f) => (f.file.startsWith('game-later') || f.file.startsWith('game-font')) && f.startMs < v.firstLobbyFrameMs);
      if (early.length) wrong.push(`${early.map((f) => f.file).join(', ')} asked for before the lobby`);
      if (v.allAssetsMs === null) wrong.push('the rest of the assets never arrived');
      const plain = Compressed.filter((f) => v.encodings[f] !== 'br');
      if (plain.length) wrong.push(`not Brotli: ${plain.map((f) => `${f} (${v.encodings[f]})`).join(', ')}`);
    }
    if (wrong.length) throw new Error(wrong.join('; '));
  });
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const { chromium, devices } = await import('playwright-core');
  const { serve } = await import('../../scripts/serve-web.mjs');
  const { execFileSync } = await import('node:child_process');
  const executablePath = execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
  const { server, address } = await serve(resolve(process.argv[2] || 'build/web/site'));
  const browser = await chromium.launch({ executablePath, args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'] });
  try {
    // A person's browser is already running: its graphics process is up. One just launched starts it
    // at its first WebGL context, which here (no graphics chip) takes most of a second; that is the
    // browser's start, not the visit's, so a blank page of its own context pays it first.
    const warm = await browser.newContext();
    await (await warm.newPage()).evaluate(() => !!document.createElement('canvas').getContext('webgl'));
    await warm.close();
    for (const throttled of [false, true]) {
      const v = await visit(browser, address, devices, throttled);
      console.log(`${throttled ? 'slow 4G, CPU x4' : 'unthrottled'}: first lobby frame ${v.firstLobbyFrameMs} ms, ${v.bytesBeforeLobby} bytes before it, all assets ${v.allAssetsMs} ms`);
      console.log(`  encodings ${JSON.stringify(v.encodings)}`);
      for (const f of v.files) console.log(`  ${f.file.padEnd(24)} ${String(f.startMs).padStart(6)} .. ${String(f.endMs).padStart(6)} ms ${String(f.bytes).padStart(9)} bytes`);
    }
  } finally {
    await browser.close();
    server.close();
  }
}
