// Serves the browser build as a real host would: each file with its type, compressed (brotli or
// gzip) when the browser takes it, with validators (ETag, 304) and cache headers. A file asked
// for with the build's version (?v=, as the page asks for the game's files) may be kept for a
// year; one asked for with another build's version is gone (404), so that a page of the old
// build never gets the new build's wasm; anything else is checked again on each visit.
// Usage: node scripts/web-serve.mjs SITE_DIR [PORT]; the browser test imports createSiteServer.
import crypto from 'node:crypto';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import {pathToFileURL} from 'node:url';
import zlib from 'node:zlib';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.ttf': 'font/ttf',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
  '.png': 'image/png',
  '.txt': 'text/plain; charset=utf-8',
};
// Pictures are compressed already.
const kCompressible = new Set(['.html', '.js', '.mjs', '.wasm', '.ttf', '.webmanifest', '.json', '.txt', '']);
const kForAYear = 'public, max-age=31536000, immutable';
const kCheckEachTime = 'no-cache';

// The last served copy of each file in each encoding, with the modification it was made from.
const copies = new Map();

function encode(body, encoding) {
  if (encoding === 'br') {
    return zlib.brotliCompressSync(body, {params: {[zlib.constants.BROTLI_PARAM_QUALITY]: 5,
      [zlib.constants.BROTLI_PARAM_SIZE_HINT]: body.length}});
  }
  return encoding === 'gzip' ? zlib.gzipSync(body, {level: 9}) : body;
}

function encodingFor(request, extension) {
  if (!kCompressible.has(extension)) return 'identity';
  const accepted = String(request.headers['accept-encoding'] || '').split(',')
    .map((part) => part.trim().split(';')[0]);
  if (accepted.includes('br')) return 'br';
  return accepted.includes('gzip') ? 'gzip' : 'identity';
}

// The body of a file in an encoding, with its ETag.
function copyOf(file, stat, encoding) {
  const key = `${file}\0${encoding}`;
  const made = `${stat.mtimeMs}\0${stat.size}`;
  let copy = copies.get(key);
  if (!copy || copy.made !== made) {
    const raw = fs.readFileSync(file);
    const hash = crypto.createHash('sha256').update(raw).digest('base64url').slice(0, 22);
    copy = {made, body: encode(raw, encoding), etag: `"${hash}-${encoding}"`};
    copies.set(key, copy);
  }
  return copy;
}

function builtVersion(folder) {
  try {
    return fs.readFileSync(path.join(folder, 'version'), 'utf8').trim();
  } catch {
    return null;
  }
}

function refuse(response, status, text) {
  response.writeHead(status, {'Content-Type': 'text/plain; charset=utf-8', 'Cache-Control': 'no-store',
    'X-Content-Type-Options': 'nosniff'});
  response.end(`${text}\n`);
}

function handle(site, request, response) {
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    response.setHeader('Allow', 'GET, HEAD');
    refuse(response, 405, 'only GET and HEAD');
    return;
  }
  let url;
  let name;
  try {
    url = new URL(request.url, 'http://site');
    name = decodeURIComponent(url.pathname);
  } catch {
    refuse(response, 400, 'a malformed address');
    return;
  }
  const root = path.resolve(site.folder);
  const file = path.resolve(root, `.${name.endsWith('/') ? `${name}index.html` : name}`);
  // Nothing outside the site, however the address climbs.
  if (name.includes('\0') || (file !== root && !file.startsWith(root + path.sep))) {
    refuse(response, 404, 'not found');
    return;
  }
  let stat;
  try {
    stat = fs.statSync(file);
  } catch {
    stat = null;
  }
  if (!stat || !stat.isFile()) {
    refuse(response, 404, 'not found');
    return;
  }
  const asked = url.searchParams.get('v');
  if (asked !== null && asked !== builtVersion(root)) {
    refuse(response, 404, `build ${asked} is not served here any more`);
    return;
  }
  const extension = path.extname(file);
  const encoding = encodingFor(request, extension);
  const copy = copyOf(file, stat, encoding);
  const headers = {
    'Content-Type': kTypes[extension] || 'application/octet-stream',
    'Cache-Control': asked !== null ? kForAYear : kCheckEachTime,
    'ETag': copy.etag,
    'X-Content-Type-Options': 'nosniff',
  };
  if (kCompressible.has(extension)) headers.Vary = 'Accept-Encoding';
  if (encoding !== 'identity') headers['Content-Encoding'] = encoding;
  if (request.headers['if-none-match'] === copy.etag) {
    response.writeHead(304, headers);
    response.end();
    return;
  }
  headers['Content-Length'] = copy.body.length;
  response.writeHead(200, headers);
  response.end(request.method === 'HEAD' ? undefined : copy.body);
}

// Compresses the site's files before the first browser asks, as a host that stores them
// compressed would have them.
function compressAhead(folder) {
  for (const name of fs.readdirSync(folder)) {
    const file = path.resolve(folder, name);
    const stat = fs.statSync(file);
    if (stat.isFile() && kCompressible.has(path.extname(file))) copyOf(file, stat, 'br');
  }
}

// An HTTP server of the site in `folder`; set `server.site.folder` to serve another build at the
// same address.
export function createSiteServer(folder) {
  compressAhead(folder);
  const site = {folder};
  const server = http.createServer((request, response) => {
    try {
      handle(site, request, response);
    } catch (error) {
      console.error(`web-serve: ${request.url}: ${error.message}`);
      if (!response.headersSent) refuse(response, 500, 'the server failed');
      else response.destroy();
    }
  });
  server.site = site;
  return server;
}

if (process.argv[1] && import.meta.url === pathToFileURL(path.resolve(process.argv[1])).href) {
  const [folder, port = '8080'] = process.argv.slice(2);
  if (!folder || !/^\d+$/.test(port) || Number(port) > 65535) {
    console.error('usage: node scripts/web-serve.mjs SITE_DIR [PORT]');
    process.exit(2);
  }
  if (!builtVersion(folder)) {
    console.error(`web-serve: ${folder} has no built site (run scripts/web)`);
    process.exit(1);
  }
  createSiteServer(folder).listen(Number(port), '127.0.0.1', () => {
    console.log(`Serving ${folder} (build ${builtVersion(folder)}) on http://127.0.0.1:${port}/`);
  });
}
