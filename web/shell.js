// The app shell around the game's program: the loading screen fed by the download, full
// screen on the first touch, sound unlocked by a touch on every browser, the rest of the
// assets fetched while the child plays, the offline worker.
'use strict';

(function () {
  const loading = document.getElementById('loading');
  const fill = document.getElementById('fill');
  const message = document.getElementById('message');
  const canvas = document.getElementById('canvas');

  // What the page tells the browser test (and a curious parent's console) about the game.
  const state = { ready: false, failed: null, frames: 0, loaded: 0, total: 0, later: false };
  window.fingerFamily = state;

  function ShowProgress(loaded, total) {
    state.loaded = loaded;
    state.total = total;
    if (total > 0) fill.style.width = Math.min(100, (100 * loaded) / total).toFixed(1) + '%';
  }

  function Fail(text) {
    state.failed = text;
    loading.classList.remove('gone');
    loading.classList.add('failed');
    message.textContent = text;
  }

  // The query string carries the program's options (e.g. ?--trace=/trace.jsonl&--scene=menu),
  // for the browser test; a parent's address has none.
  function ArgumentsFromAddress() {
    const args = [];
    for (const [key, value] of new URLSearchParams(location.search)) {
      if (!key.startsWith('--')) continue;
      args.push(key);
      if (value !== '') args.push(value);
    }
    return args;
  }

  window.Module = {
    canvas: canvas,
    arguments: ArgumentsFromAddress(),
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    // The data package reports "Downloading data... (loaded/total)" as it arrives.
    setStatus: (text) => {
      const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      if (m) ShowProgress(Number(m[1]), Number(m[2]));
    },
    // The program calls this once its first frame is on the canvas.
    onGameReady: () => {
      state.ready = true;
      state.readyAt = performance.now();
      fill.style.width = '100%';
      loading.classList.add('gone');
      canvas.focus();
      FetchLater();
    },
    onFrame: () => {
      state.frames++;
    },
    onGameFailed: (text) => Fail('The game could not start: ' + text),
    onGameOver: () => {
      state.over = true;
      loading.classList.remove('gone');
      message.textContent = 'Bye bye! Touch to play again.';
      loading.addEventListener('pointerup', () => location.reload(), { once: true });
    },
    onAbort: (what) => Fail('The game stopped: ' + what),
    // Where everything is, as the game's trace snapshots tell it (the browser test).
    onSnapshot: (json) => {
      const waiting = snapshotWaiters.splice(0);
      for (const resolve of waiting) resolve(JSON.parse(json));
    },
  };
  const snapshotWaiters = [];
  state.snapshot = () =>
    new Promise((resolve) => {
      snapshotWaiters.push(resolve);
      window.Module.ffSnapshotAsked = true;
    });

  window.addEventListener('error', (event) => {
    if (!state.ready) Fail('The game could not start: ' + event.message);
  });

  // A toddler's first touch makes the game fill the screen, turned sideways where allowed.
  function EnterFullScreen() {
    const root = document.documentElement;
    const request = root.requestFullscreen || root.webkitRequestFullscreen;
    if (!request || document.fullscreenElement || document.webkitFullscreenElement) return;
    Promise.resolve(request.call(root, { navigationUI: 'hide' }))
      .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock('landscape'))
      .catch((e) => console.log('full screen refused: ' + e));
  }

  // Browsers start sound suspended until a touch; some only count the end of one, so every
  // end of a touch tries again until the game's audio context runs.
  function AudioContexts() {
    const sdl = window.Module.SDL2;
    return sdl && sdl.audioContext ? [sdl.audioContext] : [];
  }

  let firstTouch = true;
  function OnTouchEnd() {
    if (firstTouch) {
      firstTouch = false;
      EnterFullScreen();
    }
    for (const context of AudioContexts())
      if (context.state !== 'running') context.resume().catch(() => {});
  }
  for (const type of ['pointerup', 'touchend', 'mouseup', 'keyup'])
    window.addEventListener(type, OnTouchEnd, { capture: true, passive: true });

  // The assets the menu does not need, in one file fetched once the menu is on: every file
  // is written between two frames, then the program is told, so a scene that needs them
  // (held until then) finds them all. A failed fetch is tried again; the menu plays on.
  const kLaterList = '/web/later.json';
  const kLaterData = 'fingerfamily-later.data';
  const kRetryMs = 5000;
  function WriteLater(data) {
    const FS = window.Module.FS;
    const list = JSON.parse(new TextDecoder().decode(FS.readFile(kLaterList)));
    if (data.byteLength !== list.size) throw new Error(`${kLaterData} has ${data.byteLength} bytes, not ${list.size}`);
    const bytes = new Uint8Array(data);
    for (const [path, start, end] of list.files) {
      FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
      FS.writeFile(path, bytes.subarray(start, end));
    }
    window.Module.ffLaterWritten = true;
    state.later = true;
    state.laterAt = performance.now();
  }
  function FetchLater() {
    fetch(kLaterData)
      .then((response) => {
        if (!response.ok) throw new Error(`${kLaterData}: ${response.status}`);
        return response.arrayBuffer();
      })
      .then((data) => {
        WriteLater(data);
        RegisterWorker();
      })
      .catch((e) => {
        console.log('the rest of the game is not here yet: ' + e);
        setTimeout(FetchLater, kRetryMs);
      });
  }

  // Only once the game has all its files, so the worker's copy of everything does not
  // compete with their download and revalidates what the page has; it then plays without
  // the network.
  function RegisterWorker() {
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker
      .register('sw.js')
      .then(() => navigator.serviceWorker.ready)
      .then(() => (state.offline = true))
      .catch((e) => console.log('no offline copy: ' + e));
  }
})();
