// The saved state: IndexedDB database "forgeslice", object store "values" of records
// {k: key, t: 'i' | 'f' | 's', v: value}. Read whole before the game starts; Module.fsSave keeps
// what was last committed, so a write the browser refused is written again whole.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  const save = Module.fsSave = {db: null, values: new Map(), unavailable: null, failure: null, rewrite: false};
  addRunDependency('fs-save');
  const done = function () { removeRunDependency('fs-save'); };
  const refuse = function (error) {
    save.unavailable = String(error || 'the browser refused its storage');
    done();
  };
  let request;
  try {
    request = indexedDB.open('forgeslice', 1);
  } catch (e) {
    refuse(e);
    return;
  }
  request.onupgradeneeded = function () { request.result.createObjectStore('values', {keyPath: 'k'}); };
  request.onerror = function () { refuse(request.error); };
  request.onblocked = function () { refuse('the save is held by another tab of this game'); };
  request.onsuccess = function () {
    const db = request.result;
    const all = db.transaction('values').objectStore('values').getAll();
    all.onsuccess = function () {
      for (const record of all.result) save.values.set(record.k, record);
      save.db = db;
      done();
    };
    all.onerror = function () { refuse(all.error); };
  };
});

// Applies a batch ({all, set: [[k, t, v]], del: [k]}) to what is kept and writes it in one
// transaction; after a refused write the whole state is written instead. Returns '' when the
// write was started, else why it was not.
Module.fsSaveCommit = function (batch) {
  const save = Module.fsSave;
  if (!save.db) return 'other:' + save.unavailable;
  if (batch.all) save.values.clear();
  for (const k of batch.del) save.values.delete(k);
  for (const change of batch.set) save.values.set(change[0], {k: change[0], t: change[1], v: change[2]});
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
  } catch (e) {
    save.rewrite = true;
    return (e && e.name === 'QuotaExceededError' ? 'full:' : 'other:') + e;
  }
  const rewriting = save.rewrite;
  transaction.oncomplete = function () {
    if (rewriting) save.rewrite = false;
    save.failure = null;
  };
  transaction.onabort = transaction.onerror = function () {
    const error = transaction.error;
    save.rewrite = true;
    save.failure = (error && error.name === 'QuotaExceededError' ? 'full:' : 'other:') + error;
  };
  // A refused write is reported until a later one goes through.
  return failure || '';
};
