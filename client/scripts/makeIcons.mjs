// Draws the "C" mark in the brand colour and writes favicon.ico (32×32) and apple-touch-icon.png (180×180) into
// public/. Run once by hand after changing the mark: node scripts/makeIcons.mjs
import { writeFileSync } from 'node:fs';
import { deflateSync } from 'node:zlib';

const BRAND = [0x1f, 0x6f, 0x8b];

/** RGBA pixels of the mark: a ring open to the right, anti-aliased by 4×4 supersampling. */
function drawMark(size, background) {
  const pixels = Buffer.alloc(size * size * 4);
  const centre = size / 2;
  const outer = size * 0.42;
  const inner = size * 0.26;
  const opening = (40 * Math.PI) / 180;
  for (let y = 0; y < size; y++) {
    for (let x = 0; x < size; x++) {
      let covered = 0;
      for (let sy = 0; sy < 4; sy++) {
        for (let sx = 0; sx < 4; sx++) {
          const dx = x + (sx + 0.5) / 4 - centre;
          const dy = y + (sy + 0.5) / 4 - centre;
          const distance = Math.hypot(dx, dy);
          const inRing = distance <= outer && distance >= inner;
          const inOpening = Math.abs(Math.atan2(dy, dx)) < opening;
          if (inRing && !inOpening) covered++;
        }
      }
      const alpha = covered / 16;
      const offset = (y * size + x) * 4;
      if (background) {
        for (let c = 0; c < 3; c++) pixels[offset + c] = Math.round(background[c] * (1 - alpha) + BRAND[c] * alpha);
        pixels[offset + 3] = 255;
      } else {
        pixels.set(BRAND, offset);
        pixels[offset + 3] = Math.round(alpha * 255);
      }
    }
  }
  return pixels;
}

const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(buffer) {
  let crc = 0xffffffff;
  for (const byte of buffer) crc = crcTable[(crc ^ byte) & 0xff] ^ (crc >>> 8);
  return (crc ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const length = Buffer.alloc(4);
  length.writeUInt32BE(data.length);
  const body = Buffer.concat([Buffer.from(type, 'ascii'), data]);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(body));
  return Buffer.concat([length, body, crc]);
}

function png(size, pixels) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header[8] = 8; // bit depth
  header[9] = 6; // RGBA
  const rows = Buffer.alloc(size * (size * 4 + 1));
  for (let y = 0; y < size; y++) pixels.copy(rows, y * (size * 4 + 1) + 1, y * size * 4, (y + 1) * size * 4);
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', header),
    chunk('IDAT', deflateSync(rows, { level: 9 })),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}

/** An ICO file holding one PNG image. */
function ico(size, image) {
  const header = Buffer.alloc(6 + 16);
  header.writeUInt16LE(0, 0);
  header.writeUInt16LE(1, 2); // icon
  header.writeUInt16LE(1, 4); // one image
  header[6] = size;
  header[7] = size;
  header.writeUInt16LE(1, 10); // colour planes
  header.writeUInt16LE(32, 12); // bits per pixel
  header.writeUInt32LE(image.length, 14);
  header.writeUInt32LE(header.length, 18);
  return Buffer.concat([header, image]);
}

const publicDir = new URL('../public/', import.meta.url);
writeFileSync(new URL('favicon.ico', publicDir), ico(32, png(32, drawMark(32))));
writeFileSync(new URL('apple-touch-icon.png', publicDir), png(180, drawMark(180, [255, 255, 255])));
