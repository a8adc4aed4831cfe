// Splits the baked assets into the browser's two packages: a first one with what start-up and
// the menu need, loaded before the program starts, and the rest, which the page fetches once
// the menu is on (web/shell.js) while the program holds a scene that needs it (WebMain.cpp).
// The first holds the start-up and menu scenes, every picture, sound and template they or
// the code run before the menu and on it names (templates followed through, a name ending in "_" standing for the
// pictures it begins), and the whole of any character set
// the menu shows. Of the other set pictures start-up lists it holds only the file's header
// (PNG or WebP), from which the catalogue takes their sizes; the rest's copy replaces it
// when it comes.
// Usage: node split-assets.mjs ASSETS SOURCES FIRST_DIR LATER_LIST LATER_DATA
import { copyFileSync, mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { dirname, join, relative } from 'node:path';

const [assets, sources, firstDir, laterList, laterData] = process.argv.slice(2);
if (!laterData) {
  console.error('usage: node split-assets.mjs ASSETS SOURCES FIRST_DIR LATER_LIST LATER_DATA');
  process.exit(2);
}
const kFirstScenes = ['start', 'InitializingScene', 'menu'];
const kMountPoint = '/assets';
// All the asset store reads of a picture until it is drawn: a PNG's signature and IHDR
// chunk, a WebP's RIFF header and first chunk's header.
const kPngHeaderBytes = 33;
const kWebpHeaderBytes = 30;

function FilesUnder(dir) {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const path = join(dir, entry.name);
    return entry.isDirectory() ? FilesUnder(path) : [path];
  });
}

// What the baker's manifest lists, with the scenes and templates: a file an older bake
// left behind is not the game's.
const manifest = JSON.parse(readFileSync(join(assets, 'manifest.json'), 'utf8'));
const listed = new Set([
  'manifest.json',
  ...manifest.layouts,
  ...(manifest.lyrics ?? []),
  ...[...manifest.pictures, ...manifest.sounds].map((entry) => entry.file),
]);
const all = FilesUnder(assets)
  .map((path) => relative(assets, path).split('\\').join('/'))
  .filter((file) => listed.has(file) || /^(scenes|templates)\/[^/]+\.json$/.test(file))
  .sort();
const present = new Set(all);

// The file an asset name found in a scene, a template or the code stands for.
function AssetFile(name) {
  for (const file of [
    `pictures/${name}.webp`,
    `pictures/${name}.png`,
    `sounds/${name}.ogg`,
    `sounds/${name}.wav`,
    `templates/${name}.json`,
  ])
    if (present.has(file)) return file;
  return null;
}

function* Strings(value) {
  if (typeof value === 'string') yield value;
  else if (Array.isArray(value)) for (const item of value) yield* Strings(item);
  else if (value && typeof value === 'object')
    for (const [key, item] of Object.entries(value)) {
      yield key;
      yield* Strings(item);
    }
}

// Every asset the names reach, templates read for the names they hold in turn.
function Closure(names) {
  const found = new Set();
  const todo = [...names];
  while (todo.length) {
    const file = AssetFile(todo.pop());
    if (!file || found.has(file)) continue;
    found.add(file);
    if (file.startsWith('templates/'))
      todo.push(...Strings(JSON.parse(readFileSync(join(assets, file), 'utf8'))));
  }
  return found;
}

// A scene's names, with the pictures a name ending in "_" begins (a hold ring's frames).
function SceneNames(scene) {
  const names = [...Strings(JSON.parse(readFileSync(join(assets, `scenes/${scene}.json`), 'utf8')))];
  const frames = names
    .filter((name) => name.endsWith('_'))
    .flatMap((prefix) =>
      all.filter((f) => f.startsWith(`pictures/${prefix}`) && /\.(png|webp)$/.test(f)),
    )
    .map((file) => file.slice('pictures/'.length).replace(/\.(png|webp)$/, ''));
  return [...names, ...frames];
}

// Asset names written as they are in the code that runs before the menu and on it ("click"),
// not in the rhymes' and plays' own.
const kMenuCode = ['platform', 'catalogue', 'menu', 'game'];
const codeNames = kMenuCode
  .flatMap((folder) => FilesUnder(join(sources, folder)))
  .filter((path) => /\.(cpp|h)$/.test(path))
  .flatMap((path) => [...readFileSync(path, 'utf8').matchAll(/"([A-Za-z0-9_/]+)"/g)].map((m) => m[1]));

const full = Closure([...SceneNames('start'), ...SceneNames('menu'), ...codeNames]);
for (const scene of kFirstScenes) full.add(`scenes/${scene}.json`);
// The tune sheet a parent's recorded lines are sung by: the game reads it as it starts.
if (present.has('lyrics/tunes.json')) full.add('lyrics/tunes.json');
// A set the menu shows comes whole, so start-up can list it at once.
const setsShown = new Set([...full].map((f) => /^pictures\/sets\/([^/]+)\//.exec(f)?.[1]).filter(Boolean));
for (const file of all)
  if (setsShown.has(/^pictures\/sets\/([^/]+)\//.exec(file)?.[1])) full.add(file);
const headers = [...Closure(SceneNames('InitializingScene'))].filter(
  (f) => /\.(png|webp)$/.test(f) && !full.has(f),
);

rmSync(firstDir, { recursive: true, force: true });
function Place(file, bytes) {
  const target = join(firstDir, file);
  mkdirSync(dirname(target), { recursive: true });
  if (bytes) writeFileSync(target, bytes);
  else copyFileSync(join(assets, file), target);
}
let firstBytes = 0;
for (const file of full) {
  Place(file);
  firstBytes += readFileSync(join(assets, file)).length;
}
// The header's length, or 0 when the file does not start as a PNG or a WebP does.
function HeaderBytes(picture) {
  if (picture.toString('latin1', 12, 16) === 'IHDR') return kPngHeaderBytes;
  const riff = picture.toString('latin1', 0, 4) === 'RIFF';
  if (riff && picture.toString('latin1', 8, 12) === 'WEBP') return kWebpHeaderBytes;
  return 0;
}
for (const file of headers) {
  const picture = readFileSync(join(assets, file));
  const bytes = HeaderBytes(picture);
  if (!bytes || picture.length < bytes) {
    console.error(`${file} is not a PNG or a WebP that starts with its header`);
    process.exit(1);
  }
  Place(file, picture.subarray(0, bytes));
}

// The rest, one after the other in one data file, and where each lies.
const later = all.filter((file) => !full.has(file));
const parts = [];
const files = [];
let offset = 0;
for (const file of later) {
  const bytes = readFileSync(join(assets, file));
  parts.push(bytes);
  files.push([`${kMountPoint}/${file}`, offset, offset + bytes.length]);
  offset += bytes.length;
}
mkdirSync(dirname(laterData), { recursive: true });
writeFileSync(laterData, Buffer.concat(parts));
mkdirSync(dirname(laterList), { recursive: true });
writeFileSync(laterList, JSON.stringify({ size: offset, files }) + '\n');
console.log(
  `first package: ${full.size} files (${firstBytes} bytes) and ${headers.length} picture ` +
    `headers; the rest: ${files.length} files (${offset} bytes)`,
);
