// The saved state: IndexedDB database "forgeslice", object store "values" of records
// {k: key, t: 'i' | 'f' | 's', v: value}. Read whole before the game starts; Module.fsSave keeps
// what was last committed, so a write the browser refused is written again whole.
//
// One tab plays at a time: the game waits for the lock "forgeslice" and a second tab says the
// game is open elsewhere. Until IndexedDB has confirmed a write, the whole state is also kept in
// localStorage, which is written at once, so a reload right after a change loses nothing.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  const save = Module.fsSave = {db: null, values: new Map(), unavailable: null, failure: null, rewrite: false,
    writing: 0};
  // A browser that neither opens nor refuses its storage this long gets a game kept in memory.
  const kAnswerMs = 5000;
  addRunDependency('fs-save');
  let started = false;
  const start = function () {
    if (started) return;
    started = true;
    removeRunDependency('fs-save');
  };
  const refuse = function (error) {
    if (started) return;
    save.unavailable = String(error || 'the browser refused its storage');
    start();
  };
  // What was written but not yet confirmed by IndexedDB when the page last went away.
  const unconfirmed = function () {
    try {
      const text = localStorage.getItem(kUnconfirmed);
      return text ? JSON.parse(text) : null;
    } catch (e) {
      return null;
    }
  };
  // Opens the database at the version it has (a new one is made at 1, with its store). A
  // database without the store is refused at start-up; while the game plays (`mend`) the store is
  // added in a new version, which later launches open as they find it.
  const open = function (onOpen, onFailure, mend, version) {
    let request;
    try {
      request = version ? indexedDB.open('forgeslice', version) : indexedDB.open('forgeslice');
    } catch (e) {
      onFailure(e);
      return;
    }
    request.onupgradeneeded = function () {
      if (!request.result.objectStoreNames.contains('values'))
        request.result.createObjectStore('values', {keyPath: 'k'});
    };
    request.onerror = function () { onFailure(request.error); };
    request.onblocked = function () { onFailure('the save is held by another tab of this game'); };
    request.onsuccess = function () {
      const db = request.result;
      if (!db.objectStoreNames.contains('values')) {
        db.close();
        if (mend) {
          open(onOpen, onFailure, mend, db.version + 1);
          return;
        }
        onFailure('the saved game\'s database has no store of values');
        return;
      }
      onOpen(db);
    };
  };
  // Site data cleared while the game plays closes the database: saving goes on into a new one,
  // written whole.
  const keep = function (db) {
    save.db = db;
    save.unavailable = null;
    const reopen = function () {
      if (save.db !== db) return;
      save.db = null;
      save.rewrite = true;
      db.close();
      again();
    };
    db.onclose = reopen;
    db.onversionchange = reopen;
  };
  // Tried again a second later while the browser is still clearing it.
  const again = function () {
    open(keep, function (error) {
      save.unavailable = String(error);
      setTimeout(again, 1000);
    }, true);
  };
  const read = function () {
    setTimeout(function () { refuse('the browser\'s storage did not answer'); }, kAnswerMs);
    open(function (db) {
      if (started) {
        db.close();
        return;
      }
      const all = db.transaction('values').objectStore('values').getAll();
      all.onsuccess = function () {
        for (const record of all.result) save.values.set(record.k, record);
        const kept = unconfirmed();
        if (kept) {
          save.values = new Map(kept.map(function (record) { return [record.k, record]; }));
          save.rewrite = true;
        }
        keep(db);
        start();
      };
      all.onerror = function () { refuse(all.error); };
    }, refuse);
  };
  if (!navigator.locks) {
    read();
    return;
  }
  navigator.locks.request('forgeslice', {ifAvailable: true}, function (lock) {
    if (!lock) {
      err('forgeslice: The game is open in another tab of this browser. Play it there, or close ' +
        'that tab: this one starts then.');
      // Once the other tab lets go this one plays, started afresh on what that one saved.
      navigator.locks.request('forgeslice', function () { location.reload(); return new Promise(function () {}); });
      return;
    }
    read();
    return new Promise(function () {});  // held while the page is open
  });
});

const kUnconfirmed = 'forgeslice-unconfirmed';

// Applies a batch ({all, set: [[k, t, v]], del: [k]}) to what is kept and writes it in one
// transaction; after a refused write the whole state is written instead. Returns '' when the
// write was started, else why it was not.
Module.fsSaveCommit = function (batch) {
  const save = Module.fsSave;
  if (!save.db) return 'other:' + (save.unavailable || 'the browser\'s storage is being opened again');
  if (batch.all) save.values.clear();
  for (const k of batch.del) save.values.delete(k);
  for (const change of batch.set) save.values.set(change[0], {k: change[0], t: change[1], v: change[2]});
  try {
    localStorage.setItem(kUnconfirmed, JSON.stringify(Array.from(save.values.values())));
  } catch (e) {
    // Only the reload right after a change is less safe without it.
  }
  const failure = save.failure;
  let transaction;
  try {
    transaction = save.db.transaction('values', 'readwrite');
    const store = transaction.objectStore('values');
    if (batch.all || save.rewrite) {
      store.clear();
      for (const record of save.values.values()) store.put(record);
    } else {
      for (const k of batch.del) store.delete(k);
      for (const change of batch.set) store.put(save.values.get(change[0]));
    }
    if (transaction.commit) transaction.commit();
  } catch (e) {
    save.rewrite = true;
    return (e && e.name === 'QuotaExceededError' ? 'full:' : 'other:') + e;
  }
  const rewriting = save.rewrite;
  ++save.writing;
  let ended = false;
  transaction.oncomplete = function () {
    ended = true;
    if (rewriting) save.rewrite = false;
    save.failure = null;
    if (--save.writing === 0) {
      try {
        localStorage.removeItem(kUnconfirmed);
      } catch (e) {
        // Kept: read again at the next launch, which writes it whole.
      }
    }
  };
  transaction.onabort = transaction.onerror = function () {
    if (ended) return;
    ended = true;
    const error = transaction.error;
    --save.writing;
    save.rewrite = true;
    save.failure = (error && error.name === 'QuotaExceededError' ? 'full:' : 'other:') + error;
  };
  // A refused write is reported until a later one goes through.
  return failure || '';
};

// The frame's writes go out before the page does (a reload, a tab closed).
addEventListener('pagehide', function () {
  if (Module['_fs_save_flush']) Module['_fs_save_flush']();
});
