// Writes the offline worker (sw.js) into a built site from web/sw.js.in: the list of every
// file of the site and a version that changes whenever any of them does.
// Usage: node write-worker.mjs SITE_DIR
import { createHash } from 'node:crypto';
import { readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { dirname, join, relative } from 'node:path';
import { fileURLToPath } from 'node:url';

const site = process.argv[2];
if (!site) {
  console.error('usage: node write-worker.mjs SITE_DIR');
  process.exit(2);
}

function FilesUnder(dir) {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const path = join(dir, entry.name);
    return entry.isDirectory() ? FilesUnder(path) : [path];
  });
}

const files = FilesUnder(site)
  .map((path) => relative(site, path).split('\\').join('/'))
  // The server's gzip copies (web/compress-site.mjs) are the same files on the wire, not files
  // of their own.
  .filter((name) => name !== 'sw.js' && !name.endsWith('.gz'))
  .sort();
if (!files.includes('index.html')) {
  console.error(`no index.html in ${site}: not a built site`);
  process.exit(1);
}
const hash = createHash('sha256');
for (const name of files) hash.update(name + '\0').update(readFileSync(join(site, name)));
const version = hash.digest('hex').slice(0, 16);

const template = readFileSync(join(dirname(fileURLToPath(import.meta.url)), 'sw.js.in'), 'utf8');
const list = JSON.stringify(['./', ...files], null, 2);
writeFileSync(join(site, 'sw.js'), template.replace('@VERSION@', version).replace('@FILES@', list));
console.log(`sw.js: ${files.length} files, version ${version}`);
