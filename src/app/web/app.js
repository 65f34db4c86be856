// The page as a phone app: it loads the game from one build, keeps an offline copy of it (sw.js),
// offers to install the game when a level is won, and keeps the screen awake during a level.
// The game tells the page of its levels and scenes ("forgeslice-level" and "forgeslice-scene"
// events, platform/backends/web/PageNotices.h).
(function () {
  const build = '@BUILD@';
  const workers = 'serviceWorker' in navigator ? navigator.serviceWorker : null;

  // Every file the game loads names this page's build, so that no worker or server can hand it
  // another build's.
  Module.locateFile = function (file, prefix) { return prefix + file + '?v=' + build; };

  function loadGame() {
    const script = document.createElement('script');
    script.src = 'forgeslice.js?v=' + build;
    script.async = true;
    document.body.appendChild(script);
  }

  // Registered once the game has loaded and built its first scene, so that the worker's copy
  // does not compete with what the game loads.
  function keepOffline() {
    if (!workers) return;
    workers.register('sw.js').catch(function (e) {
      console.warn('the game cannot be kept for playing offline (' + e + ')');
    });
  }

  // Looks for a newer build, which installs beside this one and is the build of the next visit.
  function lookForUpdate() {
    if (!workers) return;
    workers.getRegistration().then(function (r) { return r && r.update(); }).catch(function () {});
  }

  // Safari pinches to zoom whatever the viewport says, and a long press anywhere would open a
  // menu: the page has no use for either.
  document.addEventListener('gesturestart', function (event) { event.preventDefault(); });
  document.addEventListener('contextmenu', function (event) { event.preventDefault(); });

  // The browser's install prompt, kept for the end of a won level.
  const offer = document.getElementById('install');
  let installPrompt = null;
  let declined = false;
  function showOffer() {
    if (installPrompt && !declined) offer.hidden = false;
  }
  function hideOffer() { offer.hidden = true; }
  window.addEventListener('beforeinstallprompt', function (event) {
    event.preventDefault();
    installPrompt = event;
  });
  window.addEventListener('appinstalled', function () {
    installPrompt = null;
    hideOffer();
  });
  document.getElementById('install-yes').addEventListener('click', function () {
    hideOffer();
    if (!installPrompt) return;
    installPrompt.prompt();
    installPrompt = null;
  });
  document.getElementById('install-no').addEventListener('click', function () {
    declined = true;
    hideOffer();
  });
  // The offer stands on the won level's screen and goes with it: it never stands over play.
  window.addEventListener('forgeslice-scene', hideOffer);

  // The screen stays lit during a level; the browser lets go of it while the page is hidden, and
  // the page asks again when it is shown.
  let playing = false;
  let lock = null;  // the request for the lock held or asked for
  async function holdScreen() {
    if (!playing || lock || !navigator.wakeLock || document.visibilityState !== 'visible') return;
    const request = lock = navigator.wakeLock.request('screen').catch(function () { return null; });
    const sentinel = await request;
    if (!sentinel) {
      if (lock === request) lock = null;
      return;
    }
    sentinel.addEventListener('release', function () { if (lock === request) lock = null; });
    if (lock !== request) sentinel.release();
  }
  function releaseScreen() {
    playing = false;
    const held = lock;
    lock = null;
    if (held) held.then(function (sentinel) { if (sentinel) sentinel.release(); });
  }

  window.addEventListener('forgeslice-level', function (event) {
    if (event.detail.name === 'level_started') {
      hideOffer();
      playing = true;
      holdScreen();
    } else {
      releaseScreen();
      if (event.detail.name === 'level_completed') {
        showOffer();
        lookForUpdate();
      }
    }
  });
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState !== 'visible') return;
    holdScreen();
    lookForUpdate();
  });

  loadGame();
  window.addEventListener('forgeslice-scene', keepOffline, {once: true});
})();
