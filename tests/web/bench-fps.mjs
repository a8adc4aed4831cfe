// The browser version's frame rate, measured by hand (not a test): the menu, a rhyme and a
// play scene in interleaved rounds, on a tablet's screen (1024x768 CSS pixels at a pixel
// ratio of 2, a 2048x1536 canvas) and on a small one with the CPU slowed four times. Each
// case prints the frames a second, the longest frame, the frames over 20 and 33 ms, the
// WebGL calls a frame (draws, texture binds and uploads, read-backs) and the CPU time the
// GPU process (software WebGL) spent on each frame drawn.
// Run (after scripts/build-web.sh):
//   taskset -c 2-14 node tests/web/bench-fps.mjs [--rounds N] [--seconds S] [--settle S]
//       [--cases menu@2048x1536,...] [--trace DIR] [--calls] [--json FILE]
// --trace writes a Chrome trace of each case's first round into DIR and prints where its
// long frames went; --calls prints every WebGL call counted, not only the main ones.
import { mkdirSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join, resolve } from 'node:path';
import { parseArgs } from 'node:util';
import { fileURLToPath } from 'node:url';

import { Serve } from './serve.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');
const site = process.env.FF_SITE || join(root, 'build-web', 'site');
const modules = process.env.FF_WEB_TEST_MODULES || join(root, 'build-web', 'test', 'node_modules');
const puppeteer = createRequire(join(modules, 'x.js'))('puppeteer-core');

const { values: options } = parseArgs({
  options: {
    rounds: { type: 'string', default: '3' },
    seconds: { type: 'string', default: '8' },
    settle: { type: 'string', default: '3' },
    cases: { type: 'string', default: '' },
    trace: { type: 'string', default: '' },
    calls: { type: 'boolean', default: false },
    json: { type: 'string', default: '' },
  },
});

// Where a scene is measured: the page's size, its pixel ratio and how much slower the CPU is.
const kScreens = [
  { name: '2048x1536', width: 1024, height: 768, ratio: 2, throttle: 1 },
  { name: '1024x768-cpu4', width: 1024, height: 768, ratio: 1, throttle: 4 },
];
// The menu comes by itself; the others are asked for by name (web/WebMain.cpp's --scene).
const kScenes = [
  { name: 'menu', query: {} },
  { name: 'rhyme', query: { '--scene': 'rhyme' } },
  { name: 'scene2', query: { '--scene': 'scene2' } },
];
const kTrace = '/trace.jsonl';
const Sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// Counts every call of the WebGL contexts' methods; runs before the page's scripts.
function CountInPage() {
  const counts = {};
  const frames = [];
  window.ffBench = { counts, frames, recording: false };
  for (const type of [window.WebGLRenderingContext, window.WebGL2RenderingContext]) {
    if (!type) continue;
    for (const name of Object.getOwnPropertyNames(type.prototype)) {
      const descriptor = Object.getOwnPropertyDescriptor(type.prototype, name);
      if (!descriptor || typeof descriptor.value !== 'function' || name === 'constructor') continue;
      const call = descriptor.value;
      // `arguments` passed on whole, so that counting makes no garbage of its own.
      type.prototype[name] = function () {
        if (window.ffBench.recording) counts[name] = (counts[name] || 0) + 1;
        return call.apply(this, arguments);
      };
    }
  }
}

// The CPU milliseconds the browser's GPU process has used (Linux's /proc), where software
// WebGL draws: unlike the frame rate, the work a frame costs does not grow when other
// programs keep the machine busy. Null where /proc does not tell.
const kTicksPerSecond = 100;
// A process's status fields after its name: state, parent, ..., user and system time.
function StatFields(pid) {
  const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
  return stat.slice(stat.lastIndexOf(')') + 2).split(' ');
}
function GpuProcessCpuMs(browserPid) {
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      if (!readFileSync(`/proc/${entry}/cmdline`, 'utf8').includes('--type=gpu-process')) continue;
      const fields = StatFields(entry);
      // The browser starts it, or its zygote does.
      const parent = Number(fields[1]);
      if (parent !== browserPid && Number(StatFields(parent)[1]) !== browserPid) continue;
      return ((Number(fields[11]) + Number(fields[12])) * 1000) / kTicksPerSecond;
    } catch {
      continue;  // a process that ended meanwhile, or no /proc
    }
  }
  return null;
}

// What draws WebGL in this browser (SwiftShader when there is no graphics card).
async function WebGlRenderer(page) {
  return page.evaluate(() => {
    const gl = document.createElement('canvas').getContext('webgl2');
    if (!gl) return 'no WebGL 2';
    const info = gl.getExtension('WEBGL_debug_renderer_info');
    return info ? gl.getParameter(info.UNMASKED_RENDERER_WEBGL) : gl.getParameter(gl.RENDERER);
  });
}

async function WaitForScene(page, name) {
  for (let waited = 0; waited < 600; ++waited) {
    const found = await page.evaluate((file, scene) => {
      try {
        const text = new TextDecoder().decode(window.Module.FS.readFile(file));
        return text.split('\n').some((line) => line.includes('"ev":"scene"') && line.includes(`"name":"${scene}"`));
      } catch {
        return false;
      }
    }, kTrace, name);
    if (found) return;
    await Sleep(100);
  }
  throw new Error(`${name} did not come within 60 s`);
}

function Summary(stamps, counts, seconds) {
  const gaps = stamps.slice(1).map((t, i) => t - stamps[i]);
  const span = stamps.length > 1 ? stamps[stamps.length - 1] - stamps[0] : 0;
  const frames = Math.max(1, gaps.length);
  const perFrame = (name) => Math.round(((counts[name] || 0) / frames) * 10) / 10;
  const draws = ['drawArrays', 'drawElements', 'drawArraysInstanced', 'drawElementsInstanced'];
  return {
    fps: span > 0 ? Math.round((gaps.length / span) * 1000 * 10) / 10 : 0,
    longestMs: Math.round(Math.max(0, ...gaps) * 10) / 10,
    over20: gaps.filter((g) => g > 20).length,
    over33: gaps.filter((g) => g > 33).length,
    seconds,
    drawsPerFrame: Math.round((draws.reduce((sum, name) => sum + (counts[name] || 0), 0) / frames) * 10) / 10,
    bindsPerFrame: perFrame('bindTexture'),
    uploadsPerFrame: Math.round((((counts.texImage2D || 0) + (counts.texSubImage2D || 0)) / frames) * 10) / 10,
    readPixels: counts.readPixels || 0,
    getError: counts.getError || 0,
  };
}

// Where a trace's time went: each of the busiest threads' busy milliseconds with the events
// that took most of them (the page's main thread runs the program and its GC; the GPU
// process's main thread runs WebGL, which SwiftShader draws within SwapBuffers), and the
// main thread's tasks over 20 ms.
function TraceSummary(file) {
  const events = JSON.parse(readFileSync(file, 'utf8')).traceEvents;
  const threads = new Map();
  const processes = new Map();
  for (const e of events) {
    if (e.name === 'thread_name') threads.set(`${e.pid}:${e.tid}`, e.args.name);
    if (e.name === 'process_name') processes.set(e.pid, e.args.name);
  }
  const byThread = new Map();
  for (const e of events) {
    if (e.ph !== 'X' || !e.dur) continue;
    const key = `${e.pid}:${e.tid}`;
    if (!byThread.has(key)) byThread.set(key, []);
    byThread.get(key).push(e);
  }
  const busiest = [];
  for (const [key, list] of byThread) {
    list.sort((a, b) => a.ts - b.ts || b.dur - a.dur);
    let end = -1;
    let busy = 0;
    const within = {};
    for (const e of list) {
      if (e.ts >= end) {
        busy += e.dur;
        end = e.ts + e.dur;
      }
      within[e.name] = (within[e.name] || 0) + e.dur;
    }
    const top = Object.entries(within)
      .filter(([name]) => !/RunTask|ThreadController|Scheduler::/.test(name))
      .sort((a, b) => b[1] - a[1])
      .slice(0, 4)
      .map(([name, us]) => `${name} ${Math.round(us / 1000)}`);
    const thread = `${processes.get(Number(key.split(':')[0])) || '?'}/${threads.get(key) || key}`;
    busiest.push({ thread, busyMs: Math.round(busy / 1000), top, key });
  }
  busiest.sort((a, b) => b.busyMs - a.busyMs);
  const main = busiest.find((t) => t.thread === 'Renderer/CrRendererMain');
  const longTasks = main
    ? byThread.get(main.key).filter((e) => e.name === 'ThreadControllerImpl::RunTask' && e.dur > 20000).length
    : 0;
  return { busiest: busiest.slice(0, 4).map(({ key, ...rest }) => rest), mainTasksOver20ms: longTasks };
}

async function Measure(browser, url, screen, scene, traceFile) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: screen.width, height: screen.height, deviceScaleFactor: screen.ratio, hasTouch: true, isLandscape: true });
  await page.evaluateOnNewDocument(CountInPage);
  page.on('pageerror', (error) => console.log('page error: ' + error.message));
  const query = new URLSearchParams({ '--trace': kTrace, ...scene.query });
  await page.goto(url + '?' + query.toString());
  await page.waitForFunction(() => window.fingerFamily.ready || window.fingerFamily.failed, { timeout: 60000 });
  const failed = await page.evaluate(() => window.fingerFamily.failed);
  if (failed) throw new Error(failed);
  await WaitForScene(page, scene.name);
  // Each of the game's frames ends with a call of Module.onFrame (web/WebMain.cpp).
  await page.evaluate(() => {
    const onFrame = window.Module.onFrame;
    window.Module.onFrame = function () {
      if (window.ffBench.recording) window.ffBench.frames.push(performance.now());
      return onFrame.apply(this, arguments);
    };
  });
  const cdp = await page.createCDPSession();
  if (screen.throttle > 1) await cdp.send('Emulation.setCPUThrottlingRate', { rate: screen.throttle });
  await Sleep(Number(options.settle) * 1000);
  if (traceFile)
    await page.tracing.start({
      path: traceFile,
      categories: ['devtools.timeline', 'disabled-by-default-devtools.timeline', 'v8', 'v8.execute',
                   'disabled-by-default-v8.gc', 'gpu', 'toplevel', 'blink', 'cc', 'viz', 'audio'],
    });
  const gpuBefore = GpuProcessCpuMs(browser.process().pid);
  await page.evaluate(() => (window.ffBench.recording = true));
  const seconds = Number(options.seconds);
  await Sleep(seconds * 1000);
  const { frames, counts, canvas } = await page.evaluate(() => {
    window.ffBench.recording = false;
    return { ...window.ffBench, canvas: [window.Module.canvas.width, window.Module.canvas.height] };
  });
  const gpuAfter = GpuProcessCpuMs(browser.process().pid);
  if (traceFile) await page.tracing.stop();
  await context.close();
  const summary = Summary(frames, counts, seconds);
  summary.canvas = canvas.join('x');
  // Each frame the game draws begins with a clear; the frames it leaves as they were cost
  // the GPU process nothing.
  if (gpuBefore !== null && gpuAfter !== null && counts.clear)
    summary.gpuCpuMsPerDrawnFrame = Math.round(((gpuAfter - gpuBefore) / counts.clear) * 10) / 10;
  if (options.calls) summary.calls = Object.fromEntries(Object.entries(counts).map(([k, v]) => [k, Math.round((v / Math.max(1, frames.length - 1)) * 10) / 10]));
  if (traceFile) summary.trace = TraceSummary(traceFile);
  return summary;
}

const server = await Serve(site);
const browser = await puppeteer.launch({
  executablePath: process.env.FF_CHROMIUM || '/usr/bin/chromium',
  headless: true,
  // The browser test's flags: WebGL on the CPU where there is no graphics card.
  args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--mute-audio'],
});
const results = [];
try {
  const probe = await browser.newPage();
  console.log(`${await browser.version()}, WebGL drawn by ${await WebGlRenderer(probe)}`);
  await probe.close();
  const wanted = options.cases ? options.cases.split(',') : null;
  if (options.trace) mkdirSync(options.trace, { recursive: true });
  for (let round = 1; round <= Number(options.rounds); ++round) {
    for (const screen of kScreens) {
      for (const scene of kScenes) {
        const name = `${scene.name}@${screen.name}`;
        if (wanted && !wanted.includes(name)) continue;
        const traceFile = options.trace && round === 1 ? join(options.trace, `${name}.json`) : '';
        const summary = await Measure(browser, server.url, screen, scene, traceFile);
        results.push({ round, case: name, ...summary });
        console.log(`round ${round} ${name.padEnd(22)} ${JSON.stringify(summary)}`);
      }
    }
  }
} finally {
  await browser.close();
  await server.close();
}
if (options.json) writeFileSync(options.json, JSON.stringify(results, null, 2) + '\n');
