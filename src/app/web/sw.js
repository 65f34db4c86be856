// The game's offline copy. Each build's worker keeps that build's files, checked against their
// digests, in a cache of its own and answers for that build alone: a page runs one build whole,
// from the network on its first visit and from this cache ever after, with or without one.
// A new build installs beside the running one and takes over when no page of the old one is
// left, or when a page asks it to before it loads the game (app.js); the old cache goes then.
// scripts/web writes the build and its files' digests in.
const kBuild = '@BUILD@';
const kFiles = @FILES@;
const kCache = 'forgeslice-' + kBuild;

async function sha256(bytes) {
  const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
  return Array.from(digest, (b) => b.toString(16).padStart(2, '0')).join('');
}

// One of this build's files from the network, or an error when the server has another build's.
async function fetchChecked(path) {
  const response = await fetch(`${path}?v=${kBuild}`, {cache: 'no-store'});
  if (!response.ok) throw new Error(`${path}: the server answered ${response.status}`);
  const body = await response.arrayBuffer();
  if ((await sha256(body)) !== kFiles[path]) throw new Error(`${path}: the server has another build's`);
  return new Response(body, {headers: {'Content-Type': response.headers.get('Content-Type') || ''}});
}

async function fillCache() {
  const cache = await caches.open(kCache);
  try {
    await Promise.all(Object.keys(kFiles).map(async (path) => cache.put(path, await fetchChecked(path))));
  } catch (error) {
    // A half-filled cache is no build: the next check for an update starts again.
    await caches.delete(kCache);
    throw error;
  }
}

async function answer(path) {
  const cache = await caches.open(kCache);
  const kept = await cache.match(path);
  if (kept) return kept;
  // The browser dropped the copy: this build's own file from the network, or nothing.
  try {
    const fetched = await fetchChecked(path);
    await cache.put(path, fetched.clone());
    return fetched;
  } catch (error) {
    return new Response(String(error.message), {status: 503, headers: {'Content-Type': 'text/plain'}});
  }
}

self.addEventListener('install', (event) => event.waitUntil(fillCache()));

self.addEventListener('activate', (event) => event.waitUntil((async () => {
  const names = await caches.keys();
  await Promise.all(names.filter((n) => n.startsWith('forgeslice-') && n !== kCache).map((n) => caches.delete(n)));
})()));

self.addEventListener('message', (event) => {
  if (event.data === 'take over') self.skipWaiting();
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (request.method !== 'GET' || url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  const path = url.pathname.slice(scope.pathname.length) || 'index.html';
  if (!(path in kFiles)) return;
  const build = url.searchParams.get('v');
  if (build !== null && build !== kBuild) {
    // A page of another build: mixing this build's files into it would break it.
    event.respondWith(new Response(`${path} of build ${build} is gone`, {status: 503,
      headers: {'Content-Type': 'text/plain'}}));
    return;
  }
  event.respondWith(answer(path));
});
