// The game's offline copy. A build's worker fetches that build's files, checks them against their
// digests and keeps them in a cache of the build's own; a page names its build in each request
// (?v=, app.js), and the worker answers it from that build's cache alone, so a page runs one
// build whole, with or without a network. A newer build installs beside the running one: from
// then on the pages opened are the newer build's, from its cache, and it takes over with its
// cache once no page of the older one is left; the older cache goes then.
// scripts/web writes the build and its files' digests in.
const kBuild = '@BUILD@';
const kFiles = @FILES@;
const kPrefix = 'forgeslice-';
// The last entry of a cache filled whole: the time it was filled.
const kComplete = 'build-complete';

async function sha256(bytes) {
  const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
  return Array.from(digest, (b) => b.toString(16).padStart(2, '0')).join('');
}

// One of this build's files from the network, or an error when the server has another build's.
async function fetchChecked(path) {
  const response = await fetch(`${path}?v=${kBuild}`, {cache: 'no-cache'});
  if (!response.ok) throw new Error(`${path}: the server answered ${response.status}`);
  const body = await response.arrayBuffer();
  if ((await sha256(body)) !== kFiles[path]) throw new Error(`${path}: the server has another build's`);
  return new Response(body, {headers: {'Content-Type': response.headers.get('Content-Type') || ''}});
}

async function fillCache() {
  const cache = await caches.open(kPrefix + kBuild);
  try {
    await Promise.all(Object.keys(kFiles).map(async (path) => cache.put(path, await fetchChecked(path))));
    await cache.put(kComplete, new Response(String(Date.now())));
  } catch (error) {
    // A half-filled cache is no build: the next check for an update starts again.
    await caches.delete(kPrefix + kBuild);
    throw error;
  }
}

// The cache of a build when it is whole, else null.
async function wholeCache(build) {
  if (!(await caches.has(kPrefix + build))) return null;
  const cache = await caches.open(kPrefix + build);
  return (await cache.match(kComplete)) ? cache : null;
}

// The build of a page opened now: a newer one installed beside this one, else this one.
async function newestBuild() {
  if (!self.registration.waiting) return kBuild;
  let newest = {build: kBuild, filled: -1};
  for (const name of await caches.keys()) {
    const build = name.slice(kPrefix.length);
    const cache = name.startsWith(kPrefix) && build !== kBuild ? await wholeCache(build) : null;
    const filled = cache ? Number(await (await cache.match(kComplete)).text()) : -1;
    if (filled > newest.filled) newest = {build, filled};
  }
  return newest.build;
}

function gone(text) {
  return new Response(text, {status: 503, headers: {'Content-Type': 'text/plain'}});
}

async function answer(path, build) {
  const cache = await wholeCache(build);
  const kept = cache && (await cache.match(path));
  if (kept) return kept;
  if (build !== kBuild) return gone(`${path} of build ${build} is not kept here`);
  // The browser dropped the copy: this build's own file from the network, or nothing.
  try {
    const fetched = await fetchChecked(path);
    if (cache) await cache.put(path, fetched.clone());
    return fetched;
  } catch (error) {
    return gone(error.message);
  }
}

self.addEventListener('install', (event) => event.waitUntil(fillCache()));

self.addEventListener('activate', (event) => event.waitUntil((async () => {
  const names = await caches.keys();
  await Promise.all(names.filter((n) => n.startsWith(kPrefix) && n !== kPrefix + kBuild).map((n) => caches.delete(n)));
})()));

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (request.method !== 'GET' || url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  const path = url.pathname.slice(scope.pathname.length) || 'index.html';
  if (!(path in kFiles)) return;
  const asked = url.searchParams.get('v');
  event.respondWith((async () => answer(path, asked || (await newestBuild())))());
});
