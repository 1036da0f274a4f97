// The page's side of the game, run before it starts: the player's data kept
// in the browser's storage, and the page's comings and goings told to the
// game (src/app/web/PageLoop.cpp).

// The data folder (SDL's per-user folder, /libsdl/<maker>/<game>/) lives in
// the browser's storage (IDBFS): read in before the game starts, copied back
// after every commit of the preference store.
var DATA_FOLDER = '/libsdl';
// A page being unloaded cannot finish a copy into that storage (the browser
// aborts it as the page goes), so what it holds then is also kept here, in
// storage written at once, and copied in at the next visit.
var LEFT_KEY = 'quorvex-data-left';

// Calls visit(path, isFolder) for everything under a folder, folders first.
function eachEntry(folder, visit) {
  FS.readdir(folder).forEach(function (name) {
    if (name === '.' || name === '..') return;
    var path = folder + '/' + name;
    var isFolder = FS.isDir(FS.stat(path).mode);
    visit(path, isFolder);
    if (isFolder) eachEntry(path, visit);
  });
}

Module.preRun = (Module.preRun || []).concat(function () {
  FS.mkdir(DATA_FOLDER);
  FS.mount(IDBFS, {}, DATA_FOLDER);
  addRunDependency('quorvex-data');
  FS.syncfs(true, function (error) {
    if (error) console.error('quorvex: the saved data could not be read, starting afresh: ' + error);
    takeWhatWasLeft();
    removeRunDependency('quorvex-data');
  });
});

// The copy after a commit is written in one transaction begun at once, not
// after a look at what the storage holds (as FS.syncfs does), so that a
// commit just before the page is hidden is carried through. Every file and
// folder is written (the store is a few pages); a journal absent in memory is
// deleted from the storage too, so that an old one never rolls back a newer
// commit. done() runs once the copy has landed.
Module.quorvexSyncFiles = function (done) {
  var db = IDBFS.dbs[DATA_FOLDER];
  if (!db) {
    console.error('quorvex: the browser storage is not open; this commit lasts until the page is left');
    return;
  }
  var transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
  var store = transaction.objectStore(IDBFS.DB_STORE_NAME);
  transaction.onerror = function (event) {
    console.error('quorvex: the data could not be stored in the browser: ' + transaction.error);
    event.preventDefault();
  };
  if (done) transaction.oncomplete = done;
  var present = {};
  eachEntry(DATA_FOLDER, function (path) {
    present[path] = true;
    IDBFS.loadLocalEntry(path, function (error, entry) {
      if (!error) store.put(entry, path);
    });
  });
  Object.keys(present).forEach(function (path) {
    ['-journal', '-wal', '-shm'].forEach(function (suffix) {
      if (!present[path + suffix]) store.delete(path + suffix);
    });
  });
};

function keepWhatIsLeft() {
  var files = {};
  eachEntry(DATA_FOLDER, function (path, isFolder) {
    if (!isFolder) files[path] = btoa(Array.from(FS.readFile(path), function (b) { return String.fromCharCode(b); }).join(''));
  });
  try {
    localStorage.setItem(LEFT_KEY, JSON.stringify(files));
  } catch (error) {
    console.error('quorvex: the data could not be kept on leaving: ' + error);
  }
}

// The files kept on the last leaving are newer than the storage's: they
// replace what was read, the journals beside them go, and once they are
// copied into the storage the kept ones are let go.
function takeWhatWasLeft() {
  var kept = localStorage.getItem(LEFT_KEY);
  if (!kept) return;
  var files = JSON.parse(kept);
  Object.keys(files).forEach(function (path) {
    FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
    FS.writeFile(path, Uint8Array.from(atob(files[path]), function (c) { return c.charCodeAt(0); }));
    ['-journal', '-wal', '-shm'].forEach(function (suffix) {
      if (FS.analyzePath(path + suffix).exists) FS.unlink(path + suffix);
    });
  });
  Module.quorvexSyncFiles(function () { localStorage.removeItem(LEFT_KEY); });
}

// Hidden (another tab or app, the screen off) is the app's going to the
// background; shown again, its return. Unloaded (reloaded, closed, left for
// another page) is the app quitting; a page kept for the back button only
// hides.
document.addEventListener('visibilitychange', function () {
  if (Module.calledRun) Module._quorvex_page_shown(document.visibilityState === 'visible' ? 1 : 0);
});
window.addEventListener('pagehide', function (event) {
  if (!Module.calledRun || event.persisted) return;
  Module._quorvex_page_unloading();
  keepWhatIsLeft();
});
