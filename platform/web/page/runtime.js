// Runs inside the game's module (emscripten --pre-js): the saved-data folder in IndexedDB, one
// running game per browser, and the sound unlocked by the first touch.

// The data folder: loaded from IndexedDB before the game starts; afterwards every change to it (a save
// renames its finished temporary file into place, a journal is written and closed, a file is deleted)
// is written back right after the frame that made it, in one IndexedDB transaction per batch, so the
// stored folder holds the old or the new state of each save, never half of it. Transactions queue in
// the order they are made, so none is lost when one is still running. When the page is hidden or left,
// the game is paused first (it saves then) and the write-out starts at once, within the event.
Module.orbitStorage = (function () {
  let root = null;
  let timer = null;
  const changed = new Set();
  const written = new Set();
  const inside = (path) => root !== null && typeof path === 'string' && (path === root || path.startsWith(root + '/'));
  // A path and the folders above it up to the data folder, so a file never arrives without its folder.
  function touch(path) {
    if (!inside(path)) return;
    for (let p = path; p.length > root.length; p = p.slice(0, p.lastIndexOf('/'))) changed.add(p);
    if (timer === null) timer = setTimeout(function () { timer = null; writeOut(); }, 0);
  }

  function writeOut() {
    if (timer !== null) { clearTimeout(timer); timer = null; }
    if (root === null || changed.size === 0) return;
    const paths = Array.from(changed).sort();
    changed.clear();
    const retry = function (error) {
      console.warn('Saving to the browser storage failed (' + error + '); trying again with the next change');
      paths.forEach(function (p) { changed.add(p); });
    };
    // The database is open since the load, so this runs now, inside the caller's event.
    IDBFS.getDB(root, function (error, db) {
      if (error) return retry(error);
      let transaction;
      try {
        transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
      } catch (e) {
        return retry(e);
      }
      const store = transaction.objectStore(IDBFS.DB_STORE_NAME);
      transaction.onerror = function (e) { retry(transaction.error); e.preventDefault(); };
      paths.forEach(function (path) {
        IDBFS.loadLocalEntry(path, function (missing, entry) {
          if (missing) store.delete(path);
          else store.put(entry, path);
        });
      });
      // Committed now rather than when the page's next task would let it: a page that is being left
      // drops a transaction that was not committed yet.
      if (transaction.commit) transaction.commit();
    });
  }

  // Follows the file system's changes by wrapping its calls (the game's writes all pass through them).
  function after(name, then) {
    const original = FS[name];
    FS[name] = function () {
      const result = original.apply(this, arguments);
      then.apply(null, arguments);
      return result;
    };
  }
  function watch() {
    after('rename', function (from, to) { touch(from); touch(to); });
    after('unlink', touch);
    after('rmdir', touch);
    after('mkdir', touch);
    after('write', function (stream) { if (stream && inside(stream.path)) written.add(stream.path); });
    after('close', function (stream) { if (stream && written.delete(stream.path)) touch(stream.path); });
    const hide = function (hidden) {
      if (Module._orbit_set_hidden) Module._orbit_set_hidden(hidden ? 1 : 0);
      if (hidden) writeOut();
    };
    document.addEventListener('visibilitychange', function () { hide(document.visibilityState === 'hidden'); });
    window.addEventListener('pagehide', function () { hide(true); });
    window.addEventListener('pageshow', function (e) { if (e.persisted) hide(false); });
  }

  return {
    // Mounts the folder, loads it, then calls done (also when loading failed: the game starts fresh
    // and says so in the log).
    load: function (path, done) {
      FS.mkdirTree(path);
      FS.mount(IDBFS, {}, path);
      FS.syncfs(true, function (error) {
        if (error) console.warn('Could not read the saved data from the browser storage: ' + error);
        root = path;
        watch();
        done();
      });
    },
    flush: writeOut,
    // Changes not yet handed to IndexedDB (a test hook).
    pending: function () { return changed.size; },
  };
})();

// One game per browser: a second tab waits, saying so, until the first one is closed. Two games on one
// data folder would each overwrite what the other saved.
Module.orbitSingleGame = function (start) {
  if (!navigator.locks) { start(); return; }
  const name = 'orbit-runners-game';
  const hold = function () { return new Promise(function () {}); };
  navigator.locks.request(name, { ifAvailable: true }, function (lock) {
    if (lock) { start(); return hold(); }
    if (Module.orbitNotice) Module.orbitNotice('elsewhere');
    navigator.locks.request(name, function () {
      if (Module.orbitNotice) Module.orbitNotice(null);
      start();
      return hold();
    });
    return undefined;
  });
};

// Browsers start sound only after a gesture: resume the audio on the touches, clicks and keys until it
// runs. A hidden page is silent.
(function () {
  const audio = function () { return typeof AL !== 'undefined' && AL.currentCtx ? AL.currentCtx.audioCtx : null; };
  const events = ['touchend', 'mouseup', 'keydown', 'pointerup'];
  function unlock() {
    const context = audio();
    if (context && context.state !== 'running' && document.visibilityState === 'visible') context.resume();
  }
  events.forEach(function (e) { window.addEventListener(e, unlock, true); });
  document.addEventListener('visibilitychange', function () {
    const context = audio();
    if (!context) return;
    if (document.visibilityState === 'hidden') context.suspend();
    else context.resume();
  });
})();

// The game's start: once this tab may run the game and its saved data is loaded.
Module.orbitBoot = function (path) {
  Module.orbitSingleGame(function () {
    Module.orbitStorage.load(path, function () { Module._orbit_start(); });
  });
};
