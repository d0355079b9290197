// Browser checks of the saved progress, each in a browser context of its own (a fresh profile):
// a banked match is stored by the time the lobby is back (the tab stopped there); IndexedDB that will not open (once, or
// every time) and a full storage are told in the game's notice and never cost what is stored; one game
// per browser where Web Locks are missing; damaged entries of the stored data folder, as a table.
// Called by browser-test.mjs with its browser, site address and helpers.

const DataFolder = '/data';
const Settings = DataFolder + '/SettingsData.json';
const FileMode = 0o100666;
const FolderMode = 0o40777;
// Progress a returning player has, as the game stores it.
const StoredTotal = 848;
const StoredCoins = 120;
const storedSettings = JSON.stringify({
  SavedData: JSON.stringify({ totalScore: StoredTotal, currentCoins: StoredCoins, playerPreferedFlag: 'Default_flag' }),
}, null, 2);

// Runs in the page before the game: keeps IndexedDB's real open for the test, and lets the test make
// it throw (a number of times, or always) or make every write of the game abort as a full storage does.
function storageFaults(opens) {
  const realOpen = IDBFactory.prototype.open;
  window.orbitTestOpen = function (name, version) { return realOpen.call(indexedDB, name, version); };
  let failures = opens;
  IDBFactory.prototype.open = function () {
    if (failures === 'always' || failures-- > 0) throw new DOMException('The test makes IndexedDB fail to open', 'UnknownError');
    return realOpen.apply(this, arguments);
  };
  window.orbitTestFull = false;
  const put = IDBObjectStore.prototype.put;
  IDBObjectStore.prototype.put = function () {
    const request = put.apply(this, arguments);
    if (window.orbitTestFull && this.transaction.mode === 'readwrite') this.transaction.abort();
    return request;
  };
}

// Writes entries into the stored data folder, as the game's storage keeps them, from a page of the site
// that does not run the game. Each entry: { key, mode, text, noTimestamp }.
async function seed(page, address, entries) {
  await page.goto(address + 'version.txt');
  await page.evaluate(([entries, folder, folderMode]) => new Promise((done, fail) => {
    const request = (window.orbitTestOpen || indexedDB.open.bind(indexedDB))(folder, 21);
    request.onupgradeneeded = () => request.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp', { unique: false });
    request.onerror = () => fail(request.error);
    request.onsuccess = () => {
      const transaction = request.result.transaction(['FILE_DATA'], 'readwrite');
      const store = transaction.objectStore('FILE_DATA');
      store.put({ timestamp: new Date(), mode: folderMode }, folder);
      for (const e of entries) {
        const value = { mode: e.mode };
        if (!e.noTimestamp) value.timestamp = new Date();
        if (e.text !== undefined) value.contents = new TextEncoder().encode(e.text);
        store.put(value, e.key);
      }
      transaction.oncomplete = () => { request.result.close(); done(); };
      transaction.onabort = () => fail(transaction.error);
    };
  }), [entries, DataFolder, FolderMode]);
}

// The stored entries of the data folder's database: { key: { mode, text } }.
function stored(page) {
  return page.evaluate((folder) => new Promise((done, fail) => {
    const request = (window.orbitTestOpen || indexedDB.open.bind(indexedDB))(folder, 21);
    request.onupgradeneeded = () => request.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp', { unique: false });
    request.onerror = () => fail(request.error);
    request.onsuccess = () => {
      const entries = {};
      const transaction = request.result.transaction(['FILE_DATA'], 'readonly');
      transaction.objectStore('FILE_DATA').openCursor().onsuccess = (e) => {
        const cursor = e.target.result;
        if (!cursor) return;
        const v = cursor.value || {};
        entries[cursor.primaryKey] = { mode: v.mode, text: v.contents ? new TextDecoder().decode(v.contents) : undefined };
        cursor.continue();
      };
      transaction.oncomplete = () => { request.result.close(); done(entries); };
    };
  }), DataFolder);
}

// The total score and coins in the stored settings file, or null.
async function storedProgress(page) {
  const entry = (await stored(page))[Settings];
  try {
    const record = JSON.parse(JSON.parse(entry.text).SavedData || '{}');
    return { totalScore: record.totalScore ?? 0, coins: record.currentCoins ?? 0 };
  } catch {
    return null;
  }
}

export default async function storageChecks({ browser, address, devices, check, state, waitState, tapUntil, shot }) {
  const contexts = [];
  async function open(init, initArg) {
    // One check's context at a time: the one before is closed (many running games starve each other).
    while (contexts.length) await contexts.pop().close().catch(() => {});
    const context = await browser.newContext({ ...devices['Pixel 7'] });
    contexts.push(context);
    if (init) await context.addInitScript(init, initArg);
    return { context, page: await context.newPage() };
  }
  const lobby = (page, what = 'the lobby') => waitState(page, (s) => s.scene === 'Lobby' && !s.loading && s.frames > 5 && s.playX !== undefined, what);
  // The game saves as it does when the page is hidden, and the page writes out what changed.
  async function saveNow(page) {
    await page.evaluate(() => { Module._orbit_set_hidden(1); Module._orbit_set_hidden(0); Module.orbitStorage.flush(); });
    await page.waitForTimeout(500);
  }
  async function playMatch(page) {
    await tapUntil(page, (s) => [s.playX, s.playY], (s) => s.loading, 'the search screen');
    await waitState(page, (s) => s.scene === 'Game' && !s.loading, 'the match', 45);
    await page.evaluate(() => Module._orbit_fast_forward(8));
    await waitState(page, (s) => s.results, 'the results window', 90);
    await page.evaluate(() => Module._orbit_fast_forward(1));
    await tapUntil(page, (s) => [s.continueX, s.continueY], (s) => !s.results, 'the results closing');
    return lobby(page, 'the lobby after the match');
  }
  const same = (a, b) => a && b && Math.abs(a.totalScore - b.totalScore) < 0.5 && a.coins === b.coins;
  const show = (p) => (p ? `${p.totalScore} points ${p.coins} coins` : 'nothing');

  try {
    await check('a banked match is in the storage when the tab is stopped in the lobby', async () => {
      const { context, page } = await open();
      await page.goto(address);
      await lobby(page);
      const back = await playMatch(page);
      // Stopped at once, as a phone stops a tab in the background (no pagehide, no pause): what the
      // storage holds then is what the next start finds.
      const cdp = await context.newCDPSession(page);
      await cdp.send('Page.setWebLifecycleState', { state: 'frozen' });
      const reader = await context.newPage();
      await reader.goto(address + 'version.txt');
      const kept = await storedProgress(reader);
      await reader.close();
      await cdp.send('Page.setWebLifecycleState', { state: 'active' });
      if (!same(kept, back)) throw new Error(`banked ${show(back)}, the storage holds ${show(kept)}`);
    });

    await check('IndexedDB that fails to open once: the stored progress is loaded, and kept', async () => {
      const { page } = await open(storageFaults, 1);
      await seed(page, address, [{ key: Settings, mode: FileMode, text: storedSettings }]);
      await page.goto(address);
      const s = await lobby(page);
      if (s.totalScore !== StoredTotal || s.coins !== StoredCoins)
        throw new Error(`the game started with ${show(s)}, the storage holds ${StoredTotal} points ${StoredCoins} coins`);
      await saveNow(page);
      const kept = await storedProgress(page);
      if (!same(kept, { totalScore: StoredTotal, coins: StoredCoins })) throw new Error(`the storage now holds ${show(kept)}`);
    });

    await check('IndexedDB that never opens: the notice says so, and what is stored stays', async () => {
      const { page } = await open(storageFaults, 'always');
      await seed(page, address, [{ key: Settings, mode: FileMode, text: storedSettings }]);
      const before = await stored(page);
      await page.goto(address);
      await lobby(page);
      const s = await waitState(page, (s) => s.notice === 'progress_not_saved', 'the notice that progress cannot be saved', 45);
      if (!s.noticeText || s.noticeText === s.notice) throw new Error(`the notice reads "${s.noticeText}"`);
      await page.waitForTimeout(600);
      await shot(page, 'storage-cannot-save');
      await saveNow(page);
      const after = await stored(page);
      if (JSON.stringify(after) !== JSON.stringify(before)) throw new Error('the stored folder was written over');
    });

    await check('a full storage: the notice says so, and nothing is lost once there is room again', async () => {
      const { context, page } = await open(storageFaults, 0);
      await page.goto(address);
      await lobby(page);
      // The browser's own quota when the DevTools Protocol override is enforced; else every write of
      // the game aborts, as it does when the quota is used up.
      const cdp = await context.newCDPSession(page);
      const origin = new URL(address).origin;
      await cdp.send('Storage.overrideQuotaForOrigin', { origin, quotaSize: 0 });
      const enforced = await page.evaluate(() => new Promise((done) => {
        const request = window.orbitTestOpen('quota-probe', 1);
        request.onupgradeneeded = () => request.result.createObjectStore('s');
        request.onsuccess = () => {
          const t = request.result.transaction(['s'], 'readwrite');
          t.objectStore('s').put(new Uint8Array(1 << 20), 'k');
          t.oncomplete = () => done(false);
          t.onabort = () => done(true);
        };
        request.onerror = () => done(false);
      }));
      if (!enforced) await page.evaluate(() => { window.orbitTestFull = true; });
      const back = await playMatch(page);
      const s = await waitState(page, (s) => s.notice === 'progress_not_saved', 'the notice that progress cannot be saved', 45);
      if (!s.noticeText) throw new Error('the notice shows no text');
      // Room again; the player leaves (the page is hidden and reloaded), and comes back to all of it.
      await cdp.send('Storage.overrideQuotaForOrigin', { origin });
      await page.evaluate(() => { window.orbitTestFull = false; });
      await page.reload();
      const again = await lobby(page, 'the lobby after the reload');
      if (!same(again, back)) throw new Error(`banked ${show(back)}, after the reload ${show(again)} (quota ${enforced ? 'override' : 'emulated'})`);
    });

    await check('without Web Locks a second tab waits, and takes over when the first one closes', async () => {
      const { context, page } = await open(() => { Object.defineProperty(Navigator.prototype, 'locks', { get: () => undefined }); });
      await seed(page, address, [{ key: Settings, mode: FileMode, text: storedSettings }]);
      await page.goto(address);
      await lobby(page);
      const second = await context.newPage();
      await second.goto(address);
      await second.waitForSelector('#notice:not([hidden])', { timeout: 10000 });
      await second.waitForTimeout(2500);
      if ((await state(second)).frames) throw new Error('the second tab runs the game too');
      if (!(await second.isVisible('#notice'))) throw new Error('the second tab stopped saying that the game runs elsewhere');
      await page.close();
      const s = await lobby(second, 'the second tab taking over');
      if (s.totalScore !== StoredTotal) throw new Error(`the second tab plays with ${show(s)}`);
      const third = await context.newPage();
      await third.goto(address);
      await third.waitForSelector('#notice:not([hidden])', { timeout: 10000 });
      await third.close();
    });

    // Damaged entries of the stored data folder: what the game starts with, what it tells, what it keeps.
    const garbage = '{"SavedData": "{\\"totalScore\\": 9';
    const cases = [
      { name: 'damaged settings bytes', entries: [{ key: Settings, mode: FileMode, text: garbage }],
        total: 0, notice: 'saved_data_kept', keptAside: garbage },
      { name: 'a settings entry without its timestamp', entries: [{ key: Settings, mode: FileMode, text: storedSettings, noTimestamp: true }],
        total: StoredTotal },
      { name: 'a settings entry with a folder\'s mode', entries: [{ key: Settings, mode: FolderMode, text: storedSettings }],
        total: 0, notice: 'saved_data_kept', keptAside: storedSettings, saves: true },
      { name: 'an entry keyed as a game asset', entries: [{ key: Settings, mode: FileMode, text: storedSettings },
        { key: '/assets/Content/Planets.json', mode: FileMode, text: 'not the planets' },
        { key: DataFolder + '/../assets/Content/Characters.json', mode: FileMode, text: 'not the characters' }],
        total: StoredTotal, untouched: ['/assets/Content/Planets.json', DataFolder + '/../assets/Content/Characters.json'] },
    ];
    for (const c of cases)
      await check(`a stored folder with ${c.name}`, async () => {
        const { page } = await open();
        await seed(page, address, c.entries);
        const before = await stored(page);
        await page.goto(address);
        const s = await lobby(page);
        if (s.totalScore !== c.total) throw new Error(`the game started with ${show(s)}, expected ${c.total} points`);
        if (c.notice) {
          const n = await waitState(page, (s) => s.notice === c.notice, `the notice "${c.notice}"`, 45);
          if (!n.noticeText || n.noticeText === c.notice) throw new Error(`the notice reads "${n.noticeText}"`);
        } else {
          await page.waitForTimeout(1000);
          if ((await state(page)).notice) throw new Error(`a notice shows: ${(await state(page)).notice}`);
        }
        await saveNow(page);
        const after = await stored(page);
        if (c.keptAside) {
          const aside = Object.keys(after).filter((k) => k.startsWith(Settings + '.unreadable-'));
          if (aside.length !== 1 || after[aside[0]].text !== c.keptAside)
            throw new Error(`kept aside: ${JSON.stringify(aside)} (${aside.length ? after[aside[0]].text : ''})`);
        }
        if (c.saves) {
          const progress = await storedProgress(page);
          if (!progress || (after[Settings].mode & 0o170000) !== 0o100000) throw new Error(`the settings file is not saved (${JSON.stringify(after[Settings])})`);
        }
        for (const key of c.untouched || [])
          if (JSON.stringify(after[key]) !== JSON.stringify(before[key])) throw new Error(`${key} was written over`);
        if (c.total && !same(await storedProgress(page), { totalScore: c.total, coins: StoredCoins }))
          throw new Error(`the storage now holds ${show(await storedProgress(page))}`);
      });
  } finally {
    for (const context of contexts) await context.close().catch(() => {});
  }
}
