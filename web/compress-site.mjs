// Writes a gzip copy (NAME.gz, at gzip's best level) beside each file of a built site that
// compresses, for a server to send with Content-Encoding: gzip (nginx's gzip_static,
// tests/web/serve.mjs). The pictures and sounds are compressed already; a file whose copy
// would save too little to matter gets none, and an earlier build's copy of it is removed.
// Usage: node compress-site.mjs SITE_DIR
import { readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { extname, join } from 'node:path';
import { constants, gzipSync } from 'node:zlib';

const site = process.argv[2];
if (!site) {
  console.error('usage: node compress-site.mjs SITE_DIR');
  process.exit(2);
}

// What a server sends compressed: the program, the page's text and the data packages.
const kCompressible = new Set(['.html', '.js', '.json', '.wasm', '.data', '.webmanifest', '.css']);
// A copy must save this share of the file: below it the server's work buys nothing.
const kLeastSaving = 0.05;

function FilesUnder(dir) {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const path = join(dir, entry.name);
    return entry.isDirectory() ? FilesUnder(path) : [path];
  });
}

let plain = 0;
let wire = 0;
for (const file of FilesUnder(site).filter((path) => extname(path) !== '.gz')) {
  const bytes = readFileSync(file);
  const copy = `${file}.gz`;
  const packed = kCompressible.has(extname(file))
    ? gzipSync(bytes, { level: constants.Z_BEST_COMPRESSION })
    : null;
  const worth = packed !== null && packed.length <= bytes.length * (1 - kLeastSaving);
  if (worth) writeFileSync(copy, packed);
  else if (statSync(copy, { throwIfNoEntry: false })) rmSync(copy);
  plain += bytes.length;
  wire += worth ? packed.length : bytes.length;
}
console.log(`site: ${plain} bytes, ${wire} bytes sent compressed`);
