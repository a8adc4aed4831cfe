// The browser version played in Debian's chromium, headless, from the built site served on
// the loopback address: the loading screen and the menu, taps into a rhyme and a play scene,
// a tap on the rhyme's member in the middle of his answer,
// a member dragged onto its shadow by touch, a parents' choice that survives a reload, and a
// start without the network once the offline worker has the game, a line recorded through
// a fake microphone that is sung back, in the fitting worker while the frames go on, and
// kept across a reload. Screenshots and figures
// go to build-web/web-test/.
// Run: node --test tests/web/ (after scripts/build-web.sh; tests/web/run.sh does both parts).
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync, mkdirSync, readdirSync, statSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join, resolve } from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { Serve } from './serve.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');
const site = process.env.FF_SITE || join(root, 'build-web', 'site');
const out = process.env.FF_WEB_TEST_OUT || join(root, 'build-web', 'web-test');
// puppeteer-core lives where scripts/install-deps.sh --web put it, outside the source tree.
const modules = process.env.FF_WEB_TEST_MODULES || join(root, 'build-web', 'test', 'node_modules');
const puppeteer = createRequire(join(modules, 'x.js'))('puppeteer-core');

const kPlayScenes = ['scene2', 'scene3', 'eggFallGame', 'eggBreakGame', 'peekaboo', 'popPlay'];
const figures = {};
let server;
let browser;

// The site's files (not their gzip copies) as they are stored, or as they go on the wire: the
// gzip copy in place of a file that has one, as tests/web/serve.mjs sends it.
function FolderBytes(dir, wire = false) {
  return readdirSync(dir, { withFileTypes: true }).reduce((sum, entry) => {
    const path = join(dir, entry.name);
    if (entry.isDirectory()) return sum + FolderBytes(path, wire);
    if (path.endsWith('.gz')) return sum;
    return sum + statSync(wire && existsSync(`${path}.gz`) ? `${path}.gz` : path).size;
  }, 0);
}

const Sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// A parent's line spoken by festival, which the fake microphone plays in; none without festival.
function SpokenLine() {
  const text = join(out, 'spoken.txt');
  const wav = join(out, 'spoken.wav');
  writeFileSync(text, 'Daddy finger, daddy finger, where are you?\n');
  const made = spawnSync('text2wave', ['-eval', '(voice_cmu_us_slt_arctic_hts)', text, '-o', wav]);
  return made.status === 0 ? wav : null;
}
let spokenLine;

before(async () => {
  mkdirSync(out, { recursive: true });
  server = await Serve(site);
  spokenLine = SpokenLine();
  // The microphone is a fake that plays the spoken line, granted without asking.
  const microphone = spokenLine
    ? ['--use-fake-ui-for-media-stream', '--use-fake-device-for-media-stream',
       `--use-file-for-fake-audio-capture=${spokenLine}`]
    : [];
  browser = await puppeteer.launch({
    executablePath: process.env.FF_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    // WebGL on the CPU: the test machine has no graphics card.
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--mute-audio',
           ...microphone],
  });
});

after(async () => {
  writeFileSync(join(out, 'figures.json'), JSON.stringify(figures, null, 2) + '\n');
  console.log('figures: ' + JSON.stringify(figures));
  if (browser) await browser.close();
  if (server) await server.close();
});

// A page of its own browser profile part (cache, storage, worker), at a screen size.
async function NewPage(context, width, height) {
  const page = await context.newPage();
  await page.setViewport({ width, height, deviceScaleFactor: 1, hasTouch: true, isLandscape: true });
  page.on('pageerror', (error) => console.log('page error: ' + error.message));
  return page;
}

const kTrace = '/trace.jsonl';
// What a tablet may fetch before the menu shows, counted on the wire (the server sends the
// program and the packages gzip-compressed): the first package (0.7 MB, its sounds Ogg Vorbis
// and its pictures WebP) and the program (1.3 MB compressed; the voice library that sings a
// parent's recordings is in the fitting worker, fetched later).
const kMenuBytes = 3 * 1000 * 1000;
// The whole site on the wire, every file the offline worker keeps, the fitting worker too.
const kSiteBytes = 12 * 1000 * 1000;
// The worker program that sings a parent's recordings (web/FittingWorker.cpp): part of the
// site, fetched by the page only once a line is recorded.
const kFittingWorker = ['fingerfamily-fit.js', 'fingerfamily-fit.wasm'];
const IsFittingWorker = (address) => kFittingWorker.some((file) => address.endsWith('/' + file));
// The longest a frame may wait while a line is sung: a child sees no stall.
const kLongestFrameGapMs = 100;

// Loads the game with the trace on and waits for its first frame.
async function OpenGame(page, options = {}) {
  const query = new URLSearchParams({ '--trace': kTrace, ...options });
  await page.goto(server.url + '?' + query.toString());
  await page.waitForFunction(() => window.fingerFamily.ready || window.fingerFamily.failed, {
    timeout: 60000,
  });
  assert.equal(await page.evaluate(() => window.fingerFamily.failed), null);
}

async function Trace(page) {
  const text = await page.evaluate(
    (file) => new TextDecoder().decode(window.Module.FS.readFile(file)),
    kTrace,
  );
  return text
    .split('\n')
    .filter((line) => line)
    .map((line) => JSON.parse(line));
}

// The first trace event that `match` accepts, waiting for it up to `seconds`.
async function WaitForEvent(page, match, seconds, what) {
  for (let waited = 0; waited < seconds * 10; ++waited) {
    const found = (await Trace(page)).find(match);
    if (found) return found;
    await Sleep(100);
  }
  assert.fail(`no ${what} in the trace within ${seconds} s`);
}

const SceneEvent = (names) => (e) => e.ev === 'scene' && names.includes(e.name);

async function Snapshot(page) {
  return page.evaluate(() => window.fingerFamily.snapshot());
}

function Centre(snapshot, name) {
  const object = snapshot.find((o) => o.name === name && o.rect);
  assert.ok(object, `${name} is not on the screen`);
  const [x, y, w, h] = object.rect;
  return { x: x + w / 2, y: y + h / 2 };
}

async function Touch(page, at, holdMs = 120) {
  await page.touchscreen.touchStart(at.x, at.y);
  await Sleep(holdMs);
  await page.touchscreen.touchEnd();
}

// A finger put down, carried in small steps and lifted, as a child drags.
async function Drag(page, from, to) {
  await page.touchscreen.touchStart(from.x, from.y);
  const steps = 20;
  for (let k = 1; k <= steps; ++k) {
    await Sleep(30);
    await page.touchscreen.touchMove(
      from.x + ((to.x - from.x) * k) / steps,
      from.y + ((to.y - from.y) * k) / steps,
    );
  }
  await Sleep(60);
  await page.touchscreen.touchEnd();
}

// What the screen shows, read back from a screenshot: how many colours and how much of it
// the commonest colour covers (a blank or one-colour canvas fails).
async function ScreenColours(page, file) {
  const png = await page.screenshot({ encoding: 'base64' });
  if (file) writeFileSync(join(out, file), Buffer.from(png, 'base64'));
  return page.evaluate(async (data) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + data;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    const counts = new Map();
    for (let i = 0; i < pixels.length; i += 4) {
      const key = ((pixels[i] >> 3) << 10) | ((pixels[i + 1] >> 3) << 5) | (pixels[i + 2] >> 3);
      counts.set(key, (counts.get(key) || 0) + 1);
    }
    const largest = Math.max(...counts.values());
    return { colours: counts.size, commonest: largest / (pixels.length / 4) };
  }, png);
}

async function AssertDrawn(page, file) {
  const seen = await ScreenColours(page, file);
  assert.ok(seen.colours > 200 && seen.commonest < 0.6, `${file}: ${JSON.stringify(seen)}`);
  return seen;
}

async function FramesOver(page, ms) {
  const first = await page.evaluate(() => window.fingerFamily.frames);
  await Sleep(ms);
  return (await page.evaluate(() => window.fingerFamily.frames)) - first;
}

test('a cold start shows the loading screen, then the menu, drawn and moving', async () => {
  // The browser's own profile, whose cache is on disk as a parent's browser has it.
  const context = browser.defaultBrowserContext();
  const page = await NewPage(context, 1280, 800);
  const sentBefore = server.bytes();
  const started = Date.now();
  const query = new URLSearchParams({ '--trace': kTrace });
  await page.goto(server.url + '?' + query.toString(), { waitUntil: 'domcontentloaded' });
  await page.waitForSelector('#loading:not(.gone)', { visible: true });
  await page.screenshot({ path: join(out, 'loading-1280x800.png') });
  // When the loading screen was first drawn, from the navigation's start.
  const paint = await page.evaluate(
    () =>
      new Promise((done) => {
        new PerformanceObserver((list) => {
          const entry = list.getEntriesByName('first-contentful-paint')[0];
          if (entry) done(entry.startTime);
        }).observe({ type: 'paint', buffered: true });
      }),
  );
  await page.waitForFunction(() => window.fingerFamily.ready || window.fingerFamily.failed, {
    timeout: 60000,
  });
  assert.equal(await page.evaluate(() => window.fingerFamily.failed), null);
  await WaitForEvent(page, SceneEvent(['menu']), 30, 'menu');
  figures.loadingScreenFirstPaintMs = Math.round(paint);
  figures.menuAfterMs = Date.now() - started;
  // What the page fetched before its first frame (the offline worker starts only then), as it
  // came on the wire: encodedBodySize is the body before the browser undid its gzip.
  figures.bytesBeforeMenu = await page.evaluate(() =>
    performance
      .getEntriesByType('resource')
      .filter((entry) => entry.responseEnd <= window.fingerFamily.readyAt)
      .reduce((sum, entry) => sum + entry.encodedBodySize, document.documentElement.outerHTML.length),
  );
  figures.siteBytes = FolderBytes(site);
  figures.siteWireBytes = FolderBytes(site, true);
  figures.fittingWorkerBytes = kFittingWorker.reduce((sum, file) => sum + statSync(join(site, file)).size, 0);
  // The program came gzip-compressed: fewer bytes on the wire than it has.
  const program = await page.evaluate(() =>
    performance
      .getEntriesByType('resource')
      .filter((entry) => entry.name.endsWith('/fingerfamily.wasm'))
      .map((entry) => ({ wire: entry.encodedBodySize, unpacked: entry.decodedBodySize })),
  );
  assert.equal(program.length, 1, 'the program was not fetched once');
  assert.ok(program[0].wire < program[0].unpacked * 0.6, `the program came whole: ${JSON.stringify(program)}`);
  figures.programWireBytes = program[0].wire;
  const fetched = await page.evaluate(() => performance.getEntriesByType('resource').map((entry) => entry.name));
  assert.deepEqual(fetched.filter(IsFittingWorker), [], 'the fitting worker came with the menu');
  // The menu comes with the first package; the rest follows while the child plays.
  assert.ok(
    figures.bytesBeforeMenu <= kMenuBytes,
    `${figures.bytesBeforeMenu} bytes fetched before the menu, more than ${kMenuBytes}`,
  );
  assert.ok(
    figures.siteWireBytes <= kSiteBytes,
    `the whole site is ${figures.siteWireBytes} bytes on the wire, more than ${kSiteBytes}`,
  );

  // The canvas fills the page at the device's pixel ratio.
  const size = await page.evaluate(() => ({
    canvas: [window.Module.canvas.width, window.Module.canvas.height],
    page: [innerWidth * devicePixelRatio, innerHeight * devicePixelRatio],
  }));
  assert.deepEqual(size.canvas, size.page);

  await Sleep(1000);
  await AssertDrawn(page, 'menu-1280x800.png');
  const frames = await FramesOver(page, 3000);
  figures.menuFramesPerSecond = Math.round((frames / 3) * 10) / 10;
  assert.ok(frames > 30, `only ${frames} frames in 3 s`);

  // The first touch takes the whole screen, and a touch's end wakes sound the browser holds.
  assert.equal(await page.evaluate(() => document.fullscreenElement), null);
  await page.evaluate(() => window.Module.SDL2.audioContext.suspend());
  await Touch(page, { x: 640, y: 250 });
  await page.waitForFunction(() => document.fullscreenElement !== null, { timeout: 5000 });
  await page.waitForFunction(() => window.Module.SDL2.audioContext.state === 'running', {
    timeout: 5000,
  });
  // The offline worker's copy comes after the menu; it revalidates what the page has.
  await page.waitForFunction(() => window.fingerFamily.offline === true, { timeout: 60000 });
  figures.bytesSentFirstVisit = server.bytes() - sentBefore;
  await page.close();
});

test('a tap on the rhyme button plays a rhyme, one on the play button a play scene', async () => {
  const context = await browser.createBrowserContext();
  for (const [width, height] of [
    [1280, 800],
    [1024, 768],
  ]) {
    for (const [button, scenes, name] of [
      ['RhymeButton', ['rhyme', 'rhymeEggBreak', 'rhymeFunkey'], 'rhyme'],
      ['PlayButton', kPlayScenes, 'play'],
    ]) {
      const page = await NewPage(context, width, height);
      await OpenGame(page);
      await WaitForEvent(page, SceneEvent(['menu']), 30, 'menu');
      await Sleep(800);
      if (name === 'rhyme') await AssertDrawn(page, `menu-${width}x${height}.png`);
      await Touch(page, Centre(await Snapshot(page), button));
      const scene = await WaitForEvent(page, SceneEvent(scenes), 20, `${name} scene`);
      await Sleep(3000);
      await AssertDrawn(page, `${name}-${width}x${height}.png`);
      figures[`${name}SceneAt${width}x${height}`] = scene.name;
      assert.ok((await FramesOver(page, 1000)) > 10, `the ${scene.name} scene stands still`);
      await page.close();
    }
  }
  await context.close();
});

test('a browser that asks for reduced motion gets the calm zoom, without changing the rhyme', async () => {
  // The rhyme's hand zooms onto dad from 14 to 16 s: twice its size, or 1.4 times when calm.
  const scales = {};
  for (const motion of ['no-preference', 'reduce']) {
    const context = await browser.createBrowserContext();
    const page = await NewPage(context, 1024, 768);
    await page.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: motion }]);
    await OpenGame(page, { '--scene': 'rhyme' });
    await WaitForEvent(page, (e) => e.t >= 14.3, 40, 'the zoom onto dad');
    const hand = (await Snapshot(page)).find((o) => o.name === 'RotateHand');
    assert.ok(hand, 'no hand in the rhyme');
    scales[motion] = hand.scale[0];
    const cues = (await Trace(page)).filter((e) => e.ev === 'text').map((e) => [e.text, e.t]);
    scales[motion + ' cues'] = cues;
    await context.close();
  }
  assert.ok(Math.abs(scales['no-preference'] - 2) < 0.05, `lively zoom ${scales['no-preference']}`);
  assert.ok(Math.abs(scales.reduce - 1.4) < 0.05, `calm zoom ${scales.reduce}`);
  // The words keep their timetable: the lines shown so far are the same, each as long after
  // the first as in the lively run (to a frame or two, as the browser's frames come when
  // they come).
  const lively = scales['no-preference cues'];
  const calm = scales['reduce cues'];
  const common = Math.min(lively.length, calm.length);
  assert.ok(common >= 2, 'too few lines to compare');
  for (let i = 0; i < common; ++i) {
    assert.equal(calm[i][0], lively[i][0]);
    const apart = calm[i][1] - calm[0][1] - (lively[i][1] - lively[0][1]);
    assert.ok(Math.abs(apart) < 0.15, `"${calm[i][0]}" moved by ${apart} s`);
  }
});

test('a tap on the called member in the middle of his answer giggles and sparkles', async () => {
  const context = await browser.createBrowserContext();
  const page = await NewPage(context, 1024, 768);
  await OpenGame(page, { '--scene': 'rhyme' });
  await WaitForEvent(page, SceneEvent(['rhyme']), 30, 'rhyme');
  // Dad answers, then the hand zooms in on him and he jumps or swings.
  await WaitForEvent(page, (e) => e.ev === 'text' && /^HERE I AM/.test(e.text), 30, "dad's answer");
  await Sleep(1500);
  const heard = (await Trace(page)).length;
  await Touch(page, Centre(await Snapshot(page), 'dadFinger'));
  const sparkles = (await Snapshot(page)).filter((o) => o.name === 'memberSparkle(Clone)');
  assert.ok(sparkles.length > 0, 'no sparkle round dad');
  const answers = async () =>
    (await Trace(page)).slice(heard).filter((e) => e.ev === 'audio' && e.object === 'dadFinger');
  for (let waited = 0; waited < 20 && (await answers()).length === 0; ++waited) await Sleep(100);
  assert.equal((await answers()).length, 1, 'dad did not giggle');
  await context.close();
});

test('a touch drag carries dad onto his shadow, which takes him', async () => {
  const context = await browser.createBrowserContext();
  const page = await NewPage(context, 1280, 800);
  await OpenGame(page, { '--scene': 'scene2' });
  await WaitForEvent(page, SceneEvent(['scene2']), 30, 'scene2');
  // The heads can be dragged once they have come in, 8.5 s into the scene (as in the
  // desktop's window test); the game's clock follows the page's.
  await Sleep(9000);
  const snapshot = await Snapshot(page);
  const heard = (await Trace(page)).length;
  await Drag(page, Centre(snapshot, 'dad'), Centre(snapshot, 'dad_shadow'));
  for (let waited = 0; waited < 100; ++waited) {
    if ((await Trace(page)).slice(heard).some((e) => e.clip === 'voice/finger_dad')) break;
    await Sleep(100);
  }
  assert.ok(
    (await Trace(page)).slice(heard).some((e) => e.clip === 'voice/finger_dad'),
    "dad's name was not heard after the drag onto his shadow",
  );
  await context.close();
});

// Holds a button for longer than its 2 s, then taps the numbers the check asks for, as a
// parent who reads them does.
async function HoldAndPassCheck(page, button) {
  const before = (await Trace(page)).length;
  await Touch(page, Centre(await Snapshot(page), button), 3500);
  const since = async () => (await Trace(page)).slice(before);
  let asked;
  for (let waited = 0; waited < 100 && !asked; ++waited) {
    asked = (await since()).find((e) => e.object === 'GateNumbers' && e.text !== '');
    if (!asked) await Sleep(100);
  }
  assert.ok(asked, `holding ${button} did not bring the parents' check`);
  const words = ['zero', 'one', 'two', 'three', 'four', 'five', 'six', 'seven', 'eight', 'nine'];
  await Sleep(500);
  const trace = await Trace(page);
  const snapshot = await Snapshot(page);
  for (const word of asked.text.split(',')) {
    const digit = String(words.indexOf(word.trim()));
    const label = trace.filter((e) => /^GateKey\d+Label$/.test(e.object) && e.text === digit).pop();
    assert.ok(label, `no key shows ${digit}`);
    await Touch(page, Centre(snapshot, label.object));
    await Sleep(300);
  }
}

async function OpenSettings(page) {
  await WaitForEvent(page, SceneEvent(['menu']), 30, 'menu');
  await Sleep(500);
  await HoldAndPassCheck(page, 'SettingsButton');
}

async function StoredPreferences(page) {
  return page.evaluate(() => {
    try {
      return JSON.parse(new TextDecoder().decode(window.Module.FS.readFile('/prefs/preferences.json')));
    } catch {
      return null;
    }
  });
}

test('a scene asked for before the rest of the assets is here waits for them', async () => {
  const context = await browser.createBrowserContext();
  const page = await NewPage(context, 1280, 800);
  // The rest's download is held until the play button has been tapped.
  let release;
  const released = new Promise((done) => (release = done));
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    if (request.url().endsWith('/fingerfamily-later.data')) released.then(() => request.continue());
    else request.continue();
  });
  await OpenGame(page);
  await WaitForEvent(page, SceneEvent(['menu']), 30, 'menu');
  await Sleep(800);
  await Touch(page, Centre(await Snapshot(page), 'PlayButton'));
  assert.ok((await FramesOver(page, 2000)) > 20, 'the menu stands still while the rest comes');
  assert.equal(await page.evaluate(() => window.fingerFamily.later), false);
  assert.deepEqual((await Trace(page)).filter(SceneEvent(kPlayScenes)), [], 'a play scene came before its files');
  release();
  const scene = await WaitForEvent(page, SceneEvent(kPlayScenes), 30, 'the play scene once its files came');
  await Sleep(2000);
  await AssertDrawn(page, 'play-after-the-rest-1280x800.png');
  figures.sceneHeldForTheRest = scene.name;
  const missing = (await Trace(page)).filter((e) => e.ev === 'log' && /Missing asset/.test(e.text));
  assert.deepEqual(missing, [], 'a scene missed some of its files');
  await context.close();
});

test("the parents' choice survives a reload", async () => {
  const context = await browser.createBrowserContext();
  const page = await NewPage(context, 1280, 800);
  await OpenGame(page);
  await OpenSettings(page);
  await WaitForEvent(page, (e) => e.clip === 'click', 10, 'the settings opening');
  await Sleep(500);
  const saves = await page.evaluate(() => window.Module.ffStorage.saves);
  const panel = await Snapshot(page);
  await Touch(page, Centre(panel, 'musicUI'));
  await Sleep(300);
  await AssertDrawn(page, 'settings-1280x800.png');
  // The choices are stored when the parent is done.
  await Touch(page, Centre(panel, 'SettingsDone'));
  await page.waitForFunction((n) => window.Module.ffStorage.saves > n, { timeout: 10000 }, saves);
  assert.equal((await StoredPreferences(page))?.MUSIC, 0, 'music off is not saved');

  await OpenGame(page);
  await WaitForEvent(page, SceneEvent(['menu']), 30, 'menu after the reload');
  assert.equal((await StoredPreferences(page))?.MUSIC, 0, 'music is on again after a reload');
  await Sleep(1000);
  // With the music off the menu's song stays silent.
  const music = (await Trace(page)).filter((e) => e.clip === 'music/menu' && e.volume > 0);
  assert.deepEqual(music, [], 'the menu played its music after the reload');
  await context.close();
});

test('one-switch play chosen in the settings: the ring ticks round the menu and the space bar starts a scene', async () => {
  const context = await browser.createBrowserContext();
  const page = await NewPage(context, 1024, 768);
  await OpenGame(page);
  await OpenSettings(page);
  await WaitForEvent(page, (e) => e.clip === 'click', 10, 'the settings opening');
  await Sleep(500);
  const panel = await Snapshot(page);
  // One-switch play is among the child's options, behind their button on the settings.
  await Touch(page, Centre(panel, 'childOptionsOpener(Clone)'));
  await Sleep(500);
  const options = await Snapshot(page);
  await Touch(page, Centre(options, 'SwitchScanChoice'));
  await Sleep(300);
  await Touch(page, Centre(options, 'ChildOptionsDone'));
  await Sleep(300);
  await Touch(page, Centre(panel, 'SettingsDone'));
  await WaitForEvent(page, (e) => e.ev === 'audio' && e.object === 'SwitchScan', 10, 'the ring moving on');
  assert.equal((await StoredPreferences(page))?.SWITCH_SCAN, 3000, 'the choice is not saved');
  const before = (await Trace(page)).length;
  await page.keyboard.press('Space');
  const since = async () => (await Trace(page)).slice(before);
  let scene;
  for (let waited = 0; waited < 100 && !scene; ++waited) {
    scene = (await since()).find((e) => e.ev === 'scene' && e.name !== 'menu');
    if (!scene) await Sleep(100);
  }
  assert.ok(scene, 'the space bar answered nothing in the menu');
  figures.oneSwitchSceneFromTheMenu = scene.name;
  await context.close();
});

test('a line recorded through the microphone behind the check is sung back and survives a reload', async (t) => {
  if (!spokenLine) return t.skip("festival's text2wave or its voice is not installed");
  const context = await browser.createBrowserContext();
  const page = await NewPage(context, 1280, 800);
  const ready = (e) => e.object === 'VoiceStatus' && e.text === 'Recorded and ready to sing';
  const OpenVoiceScreen = async () => {
    await OpenSettings(page);
    await Sleep(800);
    await Touch(page, Centre(await Snapshot(page), 'VoiceOpen'));
    await WaitForEvent(page, (e) => e.object === 'VoiceTitle' && e.text !== '', 10, 'the recording screen');
    await Sleep(300);
  };
  // The workers the page starts and the moments it sends them work, and the moment of every
  // frame from the recording's start until its line is sung.
  await page.evaluateOnNewDocument(() => {
    const Started = window.Worker;
    window.ffWorkers = [];
    window.ffWorkerCalls = [];
    window.Worker = class extends Started {
      constructor(address, options) {
        super(address, options);
        window.ffWorkers.push(new URL(address, location.href).href);
      }
      postMessage(...message) {
        window.ffWorkerCalls.push(performance.now());
        super.postMessage(...message);
      }
    };
  });
  const fittingWorkers = () => page.evaluate(() => window.ffWorkers.filter((a) => /fingerfamily-fit/.test(a)));
  await OpenGame(page);
  await OpenVoiceScreen();
  assert.deepEqual(await fittingWorkers(), [], 'the fitting worker started before a line was recorded');
  const saves = await page.evaluate(() => window.Module.ffStorage.saves);
  await page.evaluate(() => {
    const times = (window.ffFrameTimes = []);
    const counted = window.Module.onFrame;
    window.Module.onFrame = () => {
      times.push(performance.now());
      counted();
    };
  });
  await Touch(page, Centre(await Snapshot(page), 'VoiceRecord'));
  await WaitForEvent(page, ready, 30, 'the recorded line sung');
  const [times, calls] = await page.evaluate(() => [window.ffFrameTimes.splice(0), window.ffWorkerCalls]);
  assert.equal(calls.length, 1, 'the line was not sent to the fitting worker once');
  // From the end of the frame before the one that sent the line (whose whole work counts)
  // until the sung line is on the screen.
  const fitting = times.slice(Math.max(0, times.findLastIndex((t) => t < calls[0])));
  figures.framesWhileSinging = fitting.length;
  figures.longestFrameGapWhileSingingMs = Math.round(
    Math.max(...fitting.slice(1).map((t, k) => t - fitting[k])),
  );
  assert.ok(fitting.length > 10, `only ${fitting.length} frames while the line was sung`);
  assert.ok(
    figures.longestFrameGapWhileSingingMs < kLongestFrameGapMs,
    `a frame waited ${figures.longestFrameGapWhileSingingMs} ms while the line was sung`,
  );
  assert.equal((await fittingWorkers()).length, 1, 'the line was not sung in the fitting worker');
  await AssertDrawn(page, 'voice-1280x800.png');
  await Touch(page, Centre(await Snapshot(page), 'VoicePlaySung'));
  await WaitForEvent(page, (e) => e.clip === 'voice/recorded/where_dad', 10, 'the sung line played back');
  await page.waitForFunction((n) => window.Module.ffStorage.saves > n, { timeout: 10000 }, saves);
  const sungBytes = () =>
    page.evaluate(() => {
      try {
        return window.Module.FS.stat('/prefs/voices/where_dad.sung.wav').size;
      } catch {
        return 0;
      }
    });
  const bytes = await sungBytes();
  assert.ok(bytes > 44, 'no sung line is stored');
  figures.sungLineBytes = bytes;

  await OpenGame(page);
  await WaitForEvent(page, SceneEvent(['menu']), 30, 'menu after the reload');
  assert.equal(await sungBytes(), bytes, 'the sung line is gone after a reload');
  await OpenVoiceScreen();
  await WaitForEvent(page, ready, 10, 'the recorded line after the reload');
  await context.close();
});

test('with the network gone after the first visit, the game still starts and plays', async () => {
  const context = await browser.createBrowserContext();
  const page = await NewPage(context, 1280, 800);
  await OpenGame(page);
  await page.waitForFunction(() => window.fingerFamily.offline === true, { timeout: 60000 });
  await server.close();
  try {
    await OpenGame(page);
    await WaitForEvent(page, SceneEvent(['menu']), 30, 'menu without the network');
    await Sleep(800);
    await AssertDrawn(page, 'offline-menu-1280x800.png');
    await Touch(page, Centre(await Snapshot(page), 'PlayButton'));
    await WaitForEvent(page, SceneEvent(kPlayScenes), 20, 'a play scene without the network');
    assert.ok((await FramesOver(page, 1000)) > 10, 'the game stands still offline');
  } finally {
    server = await Serve(site);
  }
  await context.close();
});

test("the store's address opens in the browser behind the parents' check, and quit ends the game", async () => {
  const context = await browser.createBrowserContext();
  const page = await NewPage(context, 1280, 800);
  // Records what the game opens instead of leaving the page.
  await page.evaluateOnNewDocument(() => {
    window.opened = [];
    window.open = (address) => {
      window.opened.push(address);
      return null;
    };
  });
  await OpenGame(page);
  await WaitForEvent(page, SceneEvent(['menu']), 30, 'menu');
  await Sleep(500);
  await HoldAndPassCheck(page, 'QuitButton');
  await Sleep(500);
  // A short touch on the store's button does nothing: it too wants the hold and the check.
  await Touch(page, Centre(await Snapshot(page), 'MoreGames'));
  await Sleep(500);
  assert.deepEqual(await page.evaluate(() => window.opened), []);
  await HoldAndPassCheck(page, 'MoreGames');
  await page.waitForFunction(() => window.opened.length > 0, { timeout: 5000 });
  const opened = await page.evaluate(() => window.opened);
  assert.equal(opened.length, 1);
  assert.match(opened[0], /^https:\/\/play\.google\.com\/store\/apps\/dev\?id=/);

  await Touch(page, Centre(await Snapshot(page), 'QuitYes'));
  await page.waitForFunction(() => window.fingerFamily.over === true, { timeout: 5000 });
  await page.waitForSelector('#loading:not(.gone)', { visible: true });
  await context.close();
});

test('on a screen of pixel ratio 2 the canvas has twice the pixels each way', async () => {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1024, height: 768, deviceScaleFactor: 2, hasTouch: true });
  await OpenGame(page);
  await WaitForEvent(page, SceneEvent(['menu']), 30, 'menu');
  const size = await page.evaluate(() => [window.Module.canvas.width, window.Module.canvas.height]);
  assert.deepEqual(size, [2048, 1536]);
  await Sleep(800);
  await AssertDrawn(page, 'menu-1024x768@2x.png');
  figures.menuFramesPerSecondAt2048x1536 = Math.round((await FramesOver(page, 3000)) / 0.3) / 10;
  await context.close();
});

test('an option the program does not know is named on the page, which does not start', async () => {
  const context = await browser.createBrowserContext();
  const page = await NewPage(context, 1024, 768);
  await page.goto(server.url + '?--size=9x9');
  await page.waitForFunction(() => window.fingerFamily.failed !== null, { timeout: 60000 });
  assert.match(await page.$eval('#message', (m) => m.textContent), /unknown option --size/);
  assert.equal(await page.evaluate(() => window.fingerFamily.ready), false);
  await context.close();
});
