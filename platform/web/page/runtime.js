// Runs inside the game's module (emscripten --pre-js): the saved-data folder in IndexedDB, one
// running game per browser, and the sound unlocked by the first touch.

// The data folder: loaded from IndexedDB before the game starts; afterwards every change to it (a save
// renames its finished temporary file into place, a journal is written and closed, a file is deleted)
// is written back right after the frame that made it, in one IndexedDB transaction per batch, so the
// stored folder holds the old or the new state of each save, never half of it. Transactions queue in
// the order they are made, so none is lost when one is still running. When the page is hidden or left,
// the game is paused first (it saves then) and the write-out starts at once, within the event.
//
// What goes wrong is told and survived: a load that fails is tried again, and when it keeps failing the
// stored folder is never written over (the game plays, and tells the player that it cannot save); a
// write-out that fails or is aborted (the storage full, the database closed) keeps its changes and is
// tried again a little later, and again with each change and on hiding; only entries of the data folder
// are loaded, and one that cannot be read is kept aside under a name of its own, as the desktop does.
Module.orbitStorage = (function () {
  const LoadTries = 3;
  const FirstRetryMs = 1000;
  const LongestRetryMs = 30000;
  let root = null;
  let timer = null;
  let retryMs = 0;
  // The stored folder could not be loaded: nothing is written over it in this visit.
  let readOnly = false;
  // The last write-out failed; its changes wait for the next try.
  let failing = false;
  // Entries that could not be loaded were kept aside.
  let keptAside = false;
  const changed = new Set();
  const written = new Set();
  const inside = function (path) {
    return root !== null && typeof path === 'string' && (path === root || path.startsWith(root + '/'));
  };
  // A path and the folders above it up to the data folder, so a file never arrives without its folder.
  function touch(path) {
    if (!inside(path)) return;
    for (let p = path; p.length > root.length; p = p.slice(0, p.lastIndexOf('/'))) changed.add(p);
    // A change is written now, also while a try after a failure waits.
    if (timer !== null) { clearTimeout(timer); timer = null; }
    later(0);
  }
  function later(ms) {
    if (timer === null) timer = setTimeout(function () { timer = null; writeOut(); }, ms);
  }

  function writeFailed(paths, error, reconnect) {
    paths.forEach(function (p) { changed.add(p); });
    if (!failing) console.warn('Saving to the browser storage failed (' + error + '); trying again');
    failing = true;
    retryMs = Math.min(retryMs ? retryMs * 2 : FirstRetryMs, LongestRetryMs);
    // A closed connection is opened anew now, so that the next write-out (perhaps within the event of a
    // page being left) can start at once.
    if (reconnect) {
      delete IDBFS.dbs[root];
      IDBFS.getDB(root, function () {});
    }
    later(retryMs);
  }

  function writeOut() {
    if (timer !== null) { clearTimeout(timer); timer = null; }
    if (root === null || readOnly || changed.size === 0) return;
    // A tab that no longer holds the game never writes (the game runs in another tab now).
    if (!Module.orbitSingleGame.holds()) return;
    const paths = Array.from(changed).sort();
    changed.clear();
    let settled = false;
    const fail = function (error, reconnect) {
      if (settled) return;
      settled = true;
      writeFailed(paths, error, reconnect);
    };
    // The database is open since the load, so this runs now, inside the caller's event.
    IDBFS.getDB(root, function (error, db) {
      if (error) return fail(error);
      let transaction;
      try {
        transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
      } catch (e) {
        return fail(e, true);
      }
      const store = transaction.objectStore(IDBFS.DB_STORE_NAME);
      // A failed request aborts the whole transaction: the abort says why, once.
      transaction.onerror = function (e) { e.preventDefault(); };
      transaction.onabort = function () { fail(transaction.error || 'the transaction was aborted'); };
      transaction.oncomplete = function () {
        if (settled) return;
        settled = true;
        if (failing) console.warn('Saving to the browser storage works again');
        failing = false;
        retryMs = 0;
      };
      try {
        paths.forEach(function (path) {
          IDBFS.loadLocalEntry(path, function (missing, entry) {
            if (missing) store.delete(path);
            else store.put(entry, path);
          });
        });
      } catch (e) {
        try { transaction.abort(); } catch (ignored) { /* already over */ }
        return fail(e);
      }
      // Committed now rather than when the page's next task would let it: a page that is being left
      // drops a transaction that was not committed yet.
      if (transaction.commit) transaction.commit();
    });
  }

  // Every stored entry, by its key (all of them, also those the timestamp index would not list).
  function readStore(path, done) {
    IDBFS.getDB(path, function (error, db) {
      if (error) return done(error);
      const entries = [];
      let transaction;
      try {
        transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readonly');
        transaction.objectStore(IDBFS.DB_STORE_NAME).openCursor().onsuccess = function (e) {
          const cursor = e.target.result;
          if (!cursor) return;
          entries.push([cursor.primaryKey, cursor.value]);
          cursor.continue();
        };
      } catch (e) {
        return done(e);
      }
      transaction.onerror = function (e) { e.preventDefault(); };
      transaction.onabort = function () { done(transaction.error || 'the transaction was aborted'); };
      transaction.oncomplete = function () { done(null, entries); };
    });
  }

  // The bytes of a stored value, whatever it holds.
  function bytesOf(value) {
    if (value instanceof Uint8Array) return value;
    if (value instanceof ArrayBuffer) return new Uint8Array(value);
    if (ArrayBuffer.isView(value)) return new Uint8Array(value.buffer, value.byteOffset, value.byteLength);
    let text;
    try { text = typeof value === 'string' ? value : JSON.stringify(value); } catch (e) { text = String(value); }
    return new TextEncoder().encode(text === undefined ? String(value) : text);
  }
  // A file-name-safe stamp of the local time: "20261223-091502".
  function stamp() {
    const d = new Date();
    const two = function (n) { return String(n).padStart(2, '0'); };
    return d.getFullYear() + two(d.getMonth() + 1) + two(d.getDate()) + '-' + two(d.getHours()) + two(d.getMinutes()) + two(d.getSeconds());
  }
  function exists(path) {
    try { FS.lookupPath(path); return true; } catch (e) { return false; }
  }

  // Puts one stored entry into the folder in memory; why it cannot be read, or null.
  function place(key, value) {
    if (value === null || typeof value !== 'object' || typeof value.mode !== 'number') return 'it is not a file or folder entry';
    const time = value.timestamp instanceof Date ? value.timestamp.getTime() : typeof value.timestamp === 'number' ? value.timestamp : Date.now();
    const contents = value.contents;
    try {
      if (FS.isDir(value.mode)) {
        if (contents !== undefined && contents !== null && bytesOf(contents).length > 0) return 'a folder entry holds a file\'s bytes';
        FS.mkdirTree(key);
      } else if (FS.isFile(value.mode)) {
        // The file system stores its bytes as a typed array (of signed or unsigned bytes).
        if (!(ArrayBuffer.isView(contents) || contents instanceof ArrayBuffer)) return 'a file entry holds no bytes';
        FS.mkdirTree(PATH.dirname(key));
        FS.writeFile(key, bytesOf(contents));
      } else {
        return 'it is neither a file nor a folder';
      }
      FS.chmod(key, value.mode);
      FS.utime(key, time, time);
    } catch (e) {
      return 'it does not fit the folder (' + e + ')';
    }
    return null;
  }

  // Loads the stored entries that belong to the data folder. One that cannot be read becomes a file of
  // its own beside it (its bytes as stored), and the write-out then stores that one and drops the other.
  function populate(path, entries) {
    const outside = [];
    const unreadable = [];
    entries.sort(function (a, b) { return String(a[0]) < String(b[0]) ? -1 : String(a[0]) > String(b[0]) ? 1 : 0; });
    entries.forEach(function (item) {
      const key = item[0];
      if (typeof key !== 'string' || PATH.normalize(key) !== key || !key.startsWith(path + '/')) {
        if (key !== path) outside.push(String(key));
        return;
      }
      const why = place(key, item[1]);
      if (why) unreadable.push({ key: key, value: item[1], why: why });
    });
    if (outside.length)
      console.warn('Left ' + outside.length + ' entries of the browser storage alone that are not in the data folder: ' + outside.slice(0, 5).join(', '));
    unreadable.forEach(function (bad) {
      let aside = bad.key + '.unreadable-' + stamp();
      for (let n = 2; exists(aside); ++n) aside = bad.key + '.unreadable-' + stamp() + '-' + n;
      try {
        FS.mkdirTree(PATH.dirname(aside));
        FS.writeFile(aside, bytesOf(bad.value && typeof bad.value === 'object' && 'contents' in bad.value ? bad.value.contents : bad.value));
        console.error('The saved entry ' + bad.key + ' could not be read (' + bad.why + '); kept it as ' + aside);
      } catch (e) {
        console.error('The saved entry ' + bad.key + ' could not be read (' + bad.why + ') nor kept aside (' + e + '); it stays in the storage');
        return;
      }
      keptAside = true;
      changed.add(bad.key);
      changed.add(aside);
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
      if (Module._orbit_set_hidden && (hidden || Module.orbitSingleGame.holds())) Module._orbit_set_hidden(hidden ? 1 : 0);
      if (hidden) writeOut();
    };
    document.addEventListener('visibilitychange', function () { hide(document.visibilityState === 'hidden'); });
    window.addEventListener('pagehide', function () { hide(true); });
    window.addEventListener('pageshow', function (e) { if (e.persisted) hide(false); });
  }

  return {
    // Mounts the folder, loads it (tried again when it fails), then calls done; also when it could not
    // be loaded: the game starts fresh, says so, and never writes over what is stored.
    load: function (path, done) {
      FS.mkdirTree(path);
      FS.mount(IDBFS, {}, path);
      const attempt = function (n) {
        readStore(path, function (error, entries) {
          if (error && n < LoadTries) {
            console.warn('Could not read the saved data from the browser storage (' + error + '); trying again');
            delete IDBFS.dbs[path];
            setTimeout(function () { attempt(n + 1); }, 300 * n);
            return;
          }
          root = path;
          if (error) {
            readOnly = true;
            console.error('Could not read the saved data from the browser storage (' + error + '); this visit will not save, so that what is stored stays as it is');
          } else {
            populate(path, entries);
          }
          watch();
          done();
          if (changed.size) later(0);
        });
      };
      attempt(1);
    },
    flush: writeOut,
    // What the game tells the player: 1 progress cannot be saved now, 2 saved data was kept aside.
    problems: function () { return (readOnly || failing ? 1 : 0) | (keptAside ? 2 : 0); },
    // Changes not yet handed to IndexedDB (a test hook).
    pending: function () { return changed.size; },
  };
})();

// One game per browser: a second tab waits, saying so, until the first one is closed. Two games on one
// data folder would each overwrite what the other saved. With Web Locks (a secure context) the browser
// holds the lock for the tab; without them (a page served over plain HTTP), the running tab holds a
// lease in the page's storage that it renews every second and answers on a broadcast channel when a new
// tab asks, and a tab that finds the lease taken by another tab stops and never writes again.
Module.orbitSingleGame = (function () {
  const name = 'orbit-runners-game';
  const LeaseMs = 5000;
  const RenewMs = 1000;
  const AskMs = 300;
  const id = Math.random().toString(36).slice(2) + Date.now().toString(36);
  let holding = false;
  let lost = false;
  let channel = null;
  let heard = false;

  // Whether the page's storage keeps the lease (without it, the channel alone guards).
  let storageWorks = false;

  function readLease() {
    try { return JSON.parse(localStorage.getItem(name)); } catch (e) { return null; }
  }
  function writeLease() {
    try {
      localStorage.setItem(name, JSON.stringify({ id: id, until: Date.now() + LeaseMs }));
      storageWorks = (readLease() || {}).id === id;
    } catch (e) {
      storageWorks = false;
    }
  }
  function free(lease) {
    return !lease || typeof lease !== 'object' || lease.id === id || !(lease.until > Date.now());
  }
  // The lease went to another tab while this one slept: stop, and say where the game runs.
  function lose() {
    if (lost) return;
    lost = true;
    holding = false;
    if (Module._orbit_set_hidden) Module._orbit_set_hidden(1);
    if (Module.orbitNotice) Module.orbitNotice('elsewhere');
    console.warn('The game was taken over by another tab; this one stops');
  }
  // Renews this tab's lease. A lease that is no longer this tab's (another tab took it while this one
  // was frozen, and may have saved since) means this tab's progress in memory is stale: it stops.
  function renew() {
    if (!holding) return;
    const lease = readLease();
    if (storageWorks && !(lease && lease.id === id)) return lose();
    writeLease();
  }

  function leased(start) {
    if (typeof BroadcastChannel === 'function') {
      channel = new BroadcastChannel(name);
      channel.onmessage = function (e) {
        if (e.data === 'who' && holding) { renew(); if (holding) channel.postMessage('held'); }
        else if (e.data === 'held') heard = true;
        else if (e.data === 'released' && !holding && !lost) setTimeout(tryTake, Math.random() * 100);
      };
    }
    let waiting = null;
    let trying = false;
    const wait = function () {
      trying = false;
      if (Module.orbitNotice) Module.orbitNotice('elsewhere');
      if (waiting === null) waiting = setTimeout(function () { waiting = null; tryTake(); }, RenewMs);
    };
    // Asks whether a tab runs the game, takes the lease when none answers and it is free, and checks
    // after a moment that no other new tab took it at the same time.
    function tryTake() {
      if (holding || lost || trying) return;
      if (!free(readLease())) return wait();
      trying = true;
      heard = false;
      if (channel) channel.postMessage('who');
      setTimeout(function () {
        if (heard || !free(readLease())) return wait();
        writeLease();
        setTimeout(function () {
          const lease = readLease();
          if (heard || (lease && lease.id !== id && lease.until > Date.now())) return wait();
          trying = false;
          holding = true;
          setInterval(renew, RenewMs);
          if (Module.orbitNotice) Module.orbitNotice(null);
          start();
        }, AskMs / 2);
      }, AskMs);
    }
    // A tab that closes lets the next one start at once; one kept for going back keeps its lease.
    window.addEventListener('pagehide', function (e) {
      if (!holding || e.persisted) return;
      holding = false;
      try { if ((readLease() || {}).id === id) localStorage.removeItem(name); } catch (ignored) { /* expires */ }
      if (channel) channel.postMessage('released');
    });
    window.addEventListener('pageshow', function (e) { if (e.persisted) renew(); });
    document.addEventListener('visibilitychange', function () { if (document.visibilityState === 'visible') renew(); });
    tryTake();
  }

  function locked(start) {
    const hold = function () { return new Promise(function () {}); };
    navigator.locks.request(name, { ifAvailable: true }, function (lock) {
      if (lock) { holding = true; start(); return hold(); }
      if (Module.orbitNotice) Module.orbitNotice('elsewhere');
      navigator.locks.request(name, function () {
        holding = true;
        if (Module.orbitNotice) Module.orbitNotice(null);
        start();
        return hold();
      });
      return undefined;
    });
  }

  return {
    // Starts the game once this tab may run it.
    run: function (start) {
      if (navigator.locks && typeof navigator.locks.request === 'function') locked(start);
      else leased(start);
    },
    // Whether this tab runs the game (and so may write its data).
    holds: function () {
      if (lost) return false;
      if (holding && !navigator.locks) renew();
      return holding && !lost;
    },
  };
})();

// Browsers start sound only after a gesture: resume the audio on the touches, clicks and keys until it
// runs. The game sets up its sound after its first lobby frame; a gesture before that makes the audio
// context then, within the gesture, so that it runs from the start in every browser (the game's sound
// takes it over: WebAudioOutput.cpp). A hidden page is silent.
(function () {
  const audio = function () { return typeof AL !== 'undefined' && AL.currentCtx ? AL.currentCtx.audioCtx : Module.orbitAudioContext || null; };
  const events = ['touchend', 'mouseup', 'keydown', 'pointerup'];
  function make() {
    const Audio = window.AudioContext || window.webkitAudioContext;
    if (!Audio || Module.orbitAudioSetUp) return null;
    try { Module.orbitAudioContext = new Audio(); } catch (e) { Module.orbitAudioContext = null; }
    return Module.orbitAudioContext;
  }
  function unlock() {
    if (document.visibilityState !== 'visible') return;
    const context = audio() || make();
    if (context && context.state !== 'running') context.resume();
  }
  events.forEach(function (e) { window.addEventListener(e, unlock, true); });
  document.addEventListener('visibilitychange', function () {
    const context = audio();
    if (!context) return;
    if (document.visibilityState === 'hidden') context.suspend();
    else context.resume();
  });
})();

// A package of assets fetched after the start (the data and the packager's listing of it): checked,
// written into the file system and the game told by `arrived`. A download that fails is tried again,
// at once when the browser comes back online.
function orbitPackage(Listing, Package, arrived) {
  const LongestRetryMs = 30000;
  let started = false;
  let done = false;
  let retryMs = 0;
  let timer = null;
  function get(file, json) {
    return fetch(file).then(function (response) {
      if (!response.ok) throw new Error(file + ': HTTP ' + response.status);
      return json ? response.json() : response.arrayBuffer();
    });
  }
  // Checks the listing against the package before anything is written.
  function unpack(listing, data) {
    const bytes = new Uint8Array(data);
    if (!listing || !Array.isArray(listing.files)) throw new Error(Listing + ' lists no files');
    if (listing.remote_package_size !== bytes.length)
      throw new Error(Package + ' has ' + bytes.length + ' bytes where ' + Listing + ' says ' + listing.remote_package_size);
    listing.files.forEach(function (f) {
      const name = f && f.filename;
      if (typeof name !== 'string' || !name.startsWith('/assets/') || PATH.normalize(name) !== name ||
          !(Number.isInteger(f.start) && Number.isInteger(f.end) && f.start >= 0 && f.start <= f.end && f.end <= bytes.length))
        throw new Error(Listing + ' has an entry outside the assets or the package: ' + JSON.stringify(f));
    });
    listing.files.forEach(function (f) {
      FS.mkdirTree(PATH.dirname(f.filename));
      FS.writeFile(f.filename, bytes.subarray(f.start, f.end));
    });
    return listing.files.length;
  }
  function attempt() {
    timer = null;
    Promise.all([get(Listing, true), get(Package, false)]).then(function (parts) {
      const count = unpack(parts[0], parts[1]);
      done = true;
      if (retryMs) console.warn(Package + ' arrived (' + count + ' files)');
      arrived();
    }).catch(function (error) {
      retryMs = Math.min(retryMs ? retryMs * 2 : 1000, LongestRetryMs);
      console.warn('Could not download ' + Package + ' (' + error + '); trying again in ' + retryMs / 1000 + ' s');
      timer = setTimeout(attempt, retryMs);
    });
  }
  window.addEventListener('online', function () {
    if (timer === null) return;
    clearTimeout(timer);
    attempt();
  });
  return {
    // Starts the download (once).
    start: function () {
      if (started) return;
      started = true;
      attempt();
    },
    // Whether the package is still to come.
    pending: function () { return !done; },
  };
}

// The font's extra part (game-font.data, listed in game-font.json): fetched with the rest of the assets,
// or at the start when the game's language needs it for the lobby (the game asks, and waits for it).
Module.orbitFont = orbitPackage('game-font.json', 'game-font.data', function () {
  Module._orbit_font_ready();
  if (!Module.orbitLater.pending() && Module.orbitOffline) Module.orbitOffline();
});

// The rest of the assets (game-later.data, listed in game-later.json): fetched once the lobby is up, so
// that a first visit downloads first only what the lobby shows; then written into the file system and
// the game told (the search before a match waits for them). Once everything is in, the service worker
// keeps the game for offline play.
Module.orbitLater = (function () {
  const later = orbitPackage('game-later.json', 'game-later.data', function () {
    Module._orbit_assets_ready();
    if (!Module.orbitFont.pending() && Module.orbitOffline) Module.orbitOffline();
  });
  return {
    // Starts the download (once), and the font's extra part's with it.
    start: function () {
      later.start();
      Module.orbitFont.start();
    },
    // Whether part of the assets is still to come.
    pending: later.pending,
  };
})();

// The recording of this visit, for a bug report: kept in the page's storage when the page is hidden or
// the game quits, so that the last visit's survives a reload, and downloaded as a file when the player
// asks for it in the settings window (this visit's; before it played a match, the last visit's when one
// is kept, since that is where the player met the problem).
Module.orbitRecordings = (function () {
  const key = 'orbit-runners-recording';
  let previous = null;
  try { previous = localStorage.getItem(key); } catch (e) { previous = null; }
  function save(text, name) {
    const url = URL.createObjectURL(new Blob([text], { type: 'text/plain' }));
    const link = document.createElement('a');
    link.href = url;
    link.download = name;
    link.style.display = 'none';
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(url); }, 60000);
  }
  return {
    keep: function (text) {
      try { localStorage.setItem(key, text); } catch (e) { console.warn('The recording of this visit could not be kept (' + e + ')'); }
    },
    // The last visit's recording, as the page found it (null: none).
    previous: function () { return previous; },
    download: function (text, hasMatch) {
      const earlier = !hasMatch && previous !== null;
      const stamp = new Date().toISOString().slice(0, 19).replace(/[:T]/g, '-');
      try {
        save(earlier ? previous : text, 'orbit-runners-replay-' + stamp + (earlier ? '-earlier' : '') + '.txt');
        return 1;
      } catch (e) {
        console.warn('The recording could not be downloaded (' + e + ')');
        return 0;
      }
    },
  };
})();

// The game's start: once this tab may run the game and its saved data is loaded.
Module.orbitBoot = function (path) {
  // The page's set-up (index.html) runs now if it has not yet: the game's start takes it over.
  if (Module.orbitPrepare) Module.orbitPrepare();
  Module.orbitSingleGame.run(function () {
    Module.orbitStorage.load(path, function () { Module._orbit_start(); });
  });
};
