// Makes the installed game's icons from a picture the game drew: the first run's sword on its
// track just after PLAY, as scripts/web has `forgeslice play --scene 1 --window 1080x1920`
// render it. Usage: node scripts/web-icons.mjs SHOT OUT_DIR; writes icon-192.png, icon-512.png
// and icon-maskable.png (512, the sword inside the middle 80 % a launcher's mask keeps).
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

// The squares cut from the 9:16 frame: their centres as shares of its width and height, their
// sides as shares of its width. The sword's blade, guard and pommel fill the plain icons; the
// maskable one takes in more of the track around them.
const kCrops = {
  'icon-192.png': {size: 192, centreX: 0.585, centreY: 0.52, side: 0.5},
  'icon-512.png': {size: 512, centreX: 0.585, centreY: 0.52, side: 0.5},
  'icon-maskable.png': {size: 512, centreX: 0.585, centreY: 0.52, side: 0.68},
};

const kSignature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
const kCrcTable = Array.from({length: 256}, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(bytes) {
  let crc = 0xffffffff;
  for (const byte of bytes) crc = kCrcTable[(crc ^ byte) & 0xff] ^ (crc >>> 8);
  return (crc ^ 0xffffffff) >>> 0;
}

function fail(message) {
  console.error(`web-icons: ${message}`);
  process.exit(1);
}

// An 8-bit RGB or RGBA PNG without interlace, as RGBA rows.
function decodePng(file) {
  const data = fs.readFileSync(file);
  if (!data.subarray(0, 8).equals(kSignature)) fail(`${file} is not a PNG`);
  let width = 0;
  let height = 0;
  let channels = 0;
  const compressed = [];
  for (let at = 8; at < data.length;) {
    const length = data.readUInt32BE(at);
    const type = data.toString('latin1', at + 4, at + 8);
    const body = data.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      const [depth, colour, , , interlace] = body.subarray(8, 13);
      channels = {2: 3, 6: 4}[colour] || 0;
      if (depth !== 8 || channels === 0 || interlace !== 0) fail(`${file}: only 8-bit RGB(A) PNGs`);
    } else if (type === 'IDAT') {
      compressed.push(body);
    }
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(compressed));
  const stride = width * channels;
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const left = x >= channels ? rows[y * stride + x - channels] : 0;
      const up = y > 0 ? rows[(y - 1) * stride + x] : 0;
      const corner = x >= channels && y > 0 ? rows[(y - 1) * stride + x - channels] : 0;
      let predicted = 0;
      if (filter === 1) predicted = left;
      else if (filter === 2) predicted = up;
      else if (filter === 3) predicted = (left + up) >> 1;
      else if (filter === 4) {
        const p = left + up - corner;
        const [pa, pb, pc] = [Math.abs(p - left), Math.abs(p - up), Math.abs(p - corner)];
        predicted = pa <= pb && pa <= pc ? left : pb <= pc ? up : corner;
      }
      rows[y * stride + x] = (line[x] + predicted) & 0xff;
    }
  }
  const rgba = Buffer.alloc(width * height * 4, 0xff);
  for (let i = 0; i < width * height; ++i) rows.copy(rgba, i * 4, i * channels, i * channels + 3);
  return {width, height, rgba};
}

// An opaque RGB PNG: icons have no holes for a launcher to show through.
function encodePng(size, rgb) {
  const raw = Buffer.alloc((size * 3 + 1) * size);
  for (let y = 0; y < size; ++y) rgb.copy(raw, y * (size * 3 + 1) + 1, y * size * 3, (y + 1) * size * 3);
  const chunk = (type, body) => {
    const head = Buffer.alloc(8);
    head.writeUInt32BE(body.length, 0);
    head.write(type, 4, 'latin1');
    const crc = Buffer.alloc(4);
    crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), body])), 0);
    return Buffer.concat([head, body, crc]);
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header.set([8, 2, 0, 0, 0], 8);
  return Buffer.concat([kSignature, chunk('IHDR', header),
    chunk('IDAT', zlib.deflateSync(raw, {level: 9})), chunk('IEND', Buffer.alloc(0))]);
}

// The square around (centreX, centreY) of `side` (shares of the width) shrunk to `size`, each
// icon pixel the mean of the picture's pixels it covers.
function cut(picture, {size, centreX, centreY, side}) {
  const span = side * picture.width;
  const left = centreX * picture.width - span / 2;
  const top = centreY * picture.height - span / 2;
  if (left < 0 || top < 0 || left + span > picture.width || top + span > picture.height)
    fail('the icon square leaves the picture');
  const rgb = Buffer.alloc(size * size * 3);
  const step = span / size;
  for (let y = 0; y < size; ++y) {
    for (let x = 0; x < size; ++x) {
      const sum = [0, 0, 0];
      let count = 0;
      for (let py = Math.floor(top + y * step); py < Math.floor(top + (y + 1) * step); ++py) {
        for (let px = Math.floor(left + x * step); px < Math.floor(left + (x + 1) * step); ++px) {
          const i = (py * picture.width + px) * 4;
          for (let c = 0; c < 3; ++c) sum[c] += picture.rgba[i + c];
          ++count;
        }
      }
      for (let c = 0; c < 3; ++c) rgb[(y * size + x) * 3 + c] = Math.round(sum[c] / Math.max(count, 1));
    }
  }
  return encodePng(size, rgb);
}

const [shot, out] = process.argv.slice(2);
if (!shot || !out) fail('usage: node scripts/web-icons.mjs SHOT OUT_DIR');
const picture = decodePng(shot);
if (Math.abs(picture.width * 16 - picture.height * 9) > 16) fail(`${shot} is not a 9:16 picture`);
for (const [name, crop] of Object.entries(kCrops)) fs.writeFileSync(path.join(out, name), cut(picture, crop));
