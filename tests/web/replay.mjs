// A browser's recording replays headless to the browser's results: a person plays a match to its
// results and back to the lobby, then sends the recording from the settings window (a download);
// the headless game replays the file to the same match line and saved data, and says same:true. The
// page keeps the last visit's recording in its storage, so a reload still has it. The main script
// calls it with its helpers; the headless executable is the default build's, beside the site's build.
import { devices } from 'playwright-core';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';

// ./test builds the default preset while the browser test runs: its end is marked in the results folder.
// Waits while the game there is missing or older than the site's build (up to 30 minutes).
async function defaultBuild(site, game) {
  const results = resolve(site, '../../logs/results');
  const stale = () => !existsSync(game) || statSync(game).mtimeMs < statSync(join(site, 'game.js')).mtimeMs;
  const until = Date.now() + 30 * 60 * 1000;
  while (existsSync(results) && !existsSync(join(results, 'default.built')) && stale() && Date.now() < until)
    await new Promise((done) => setTimeout(done, 5000));
}

export default async function replay({ browser, address, site, check, state, waitState, tapScreen, tapUntil, shot }) {
  const game = process.env.ORBIT_RUNNERS_EXE || resolve(site, '../../default/app/orbit_runners');
  const context = await browser.newContext({ ...devices['Pixel 7'], acceptDownloads: true });
  const page = await context.newPage();
  const lines = [];
  page.on('console', (m) => { if (m.text().startsWith('{"match"')) lines.push(m.text()); });
  const at = (name) => (s) => (s.controls && s.controls[name]) || [];
  const work = mkdtempSync(join(tmpdir(), 'orbit-web-replay-'));
  try {
    await check('a browser\'s recording, sent from the settings window, replays headless to the same results', async () => {
      if (!process.env.ORBIT_RUNNERS_EXE) await defaultBuild(site, game);
      if (!existsSync(game)) throw new Error(`no headless game at ${game} (build the default preset, or set ORBIT_RUNNERS_EXE)`);
      await page.goto(address);
      await waitState(page, (s) => s.scene === 'Lobby' && s.frames > 10 && s.playX !== undefined, 'the lobby', 45);
      await tapUntil(page, (s) => [s.playX, s.playY], (s) => s.loading, 'the search screen', 45);
      const s = await waitState(page, (s) => s.scene === 'Game' && !s.loading, 'the match', 45);
      for (let i = 0; i < 3; ++i) {
        await tapScreen(page, s.width / 2, s.height * 0.4);
        await page.waitForTimeout(400);
      }
      await page.evaluate(() => Module._orbit_fast_forward(8));
      await waitState(page, (s) => s.results, 'the results window', 300);
      await page.evaluate(() => Module._orbit_fast_forward(1));
      await tapUntil(page, (s) => [s.continueX, s.continueY], (s) => !s.results, 'the results closing', 45);
      await waitState(page, (s) => s.scene === 'Lobby' && !s.loading && s.playX !== undefined, 'the lobby again', 45);
      await tapUntil(page, at('SettingsButton'), (s) => s.controls.Button_send_replay, 'the settings window with its replay control', 45);
      await page.waitForTimeout(700);
      await shot(page, '9-settings-replay');
      const downloading = page.waitForEvent('download', { timeout: 45000 });
      const [x, y] = (await state(page)).controls.Button_send_replay;
      await tapScreen(page, x, y);
      const download = await downloading;
      if (!/^orbit-runners-replay-.*\.txt$/.test(download.suggestedFilename())) throw new Error(`the file is named ${download.suggestedFilename()}`);
      const file = join(work, 'browser.rec');
      await download.saveAs(file);
      if (lines.length !== 1) throw new Error(`the browser logged ${lines.length} match lines`);

      let out;
      try {
        out = execFileSync(game, ['--replay', file], { encoding: 'utf8', timeout: 300000, stdio: ['ignore', 'pipe', 'pipe'] });
      } catch (e) {
        throw new Error(`the replay ended with status ${e.status}: ${String(e.stdout).split('\n').slice(-2).join(' ')} ${String(e.stderr).slice(-400)}`);
      }
      const replayed = out.trim().split('\n');
      const verdict = JSON.parse(replayed[replayed.length - 1]).replay;
      if (!verdict || verdict.same !== true) throw new Error(`the replay parted: ${replayed[replayed.length - 1]}`);
      if (replayed[0] !== lines[0]) throw new Error(`the replay's match line ${replayed[0]} is not the browser's ${lines[0]}`);
    });

    await check('the last visit\'s recording is kept in the page\'s storage over a reload', async () => {
      const live = await page.evaluate(() => Module.UTF8ToString(Module._orbit_recording()));
      await page.reload();
      await waitState(page, (s) => s.scene === 'Lobby' && s.frames > 5, 'the lobby after the reload', 45);
      const kept = await page.evaluate(() => Module.orbitRecordings.previous());
      if (!kept || kept.split('\n')[0] !== live.split('\n')[0]) throw new Error('the reloaded page does not have the last visit\'s recording');
      if (!kept.includes('"matches":[{"frame"')) throw new Error('the kept recording has no match in it');
    });
  } finally {
    await context.close();
    rmSync(work, { recursive: true, force: true });
  }
}
