// What the entry page makes the browser fetch before the first screen: its module script, the modules it
// preloads and its style sheets, each compressed with gzip as a server or the host's store would.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

function attribute(tag, name) {
  return new RegExp(`\\s${name}\\s*=\\s*("([^"]*)"|'([^']*)'|([^\\s>]+))`, 'i').exec(tag)?.slice(2).find((v) => v !== undefined);
}

/** The files the entry page loads and preloads, by kind, as paths inside `distDir`. */
export function entryFiles(distDir) {
  const html = readFileSync(join(distDir, 'index.html'), 'utf8');
  const files = { scripts: [], styles: [] };
  for (const [tag] of html.matchAll(/<(script|link)\b[^>]*>/gi)) {
    const isScript = /^<script/i.test(tag);
    const rel = attribute(tag, 'rel')?.toLowerCase();
    const address = isScript ? attribute(tag, 'src') : attribute(tag, 'href');
    if (!address || /^[a-z]+:/i.test(address)) continue;
    if (isScript || rel === 'modulepreload') files.scripts.push(address);
    else if (rel === 'stylesheet') files.styles.push(address);
  }
  return files;
}

export function gzipBytes(distDir, address) {
  const path = join(distDir, decodeURIComponent(address.split(/[?#]/)[0]).replace(/^\.?\//, ''));
  return gzipSync(readFileSync(path)).length;
}

/** {scripts, styles, gzipBytes, modules}: the first screen's static weight as the entry page declares it. */
export function firstScreenWeight(distDir) {
  const { scripts, styles } = entryFiles(distDir);
  const unique = [...new Set([...scripts, ...styles])];
  return {
    scripts: new Set(scripts).size,
    styles: new Set(styles).size,
    gzipBytes: unique.reduce((sum, address) => sum + gzipBytes(distDir, address), 0),
  };
}
