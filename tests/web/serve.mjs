// A tiny static server for the built site, on the loopback address only; the browser test
// starts and stops it, and `node tests/web/serve.mjs build-web/site [PORT]` serves by hand.
// Like nginx's gzip_static, it sends a file's gzip copy (NAME.gz, web/compress-site.mjs) with
// Content-Encoding: gzip to a browser that accepts it.
import { createReadStream, existsSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize, sep } from 'node:path';
import { pathToFileURL } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.webp': 'image/webp',
  '.wav': 'audio/wav',
  '.ogg': 'audio/ogg',
  '.css': 'text/css; charset=utf-8',
};

// The gzip copy of a file when the request accepts gzip and the site has one.
function Encoded(request, file) {
  const accepts = /\bgzip\b/.test(request.headers['accept-encoding'] || '');
  const copy = `${file}.gz`;
  return accepts && existsSync(copy) ? copy : null;
}

// Resolves with { url, close(), bytes() }; bytes() tells how much was sent so far, as it
// went on the wire (compressed where it was).
export function Serve(root, port = 0) {
  let sent = 0;
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    let file = normalize(join(root, path));
    if (file !== normalize(root) && !file.startsWith(normalize(root) + sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      if (statSync(file).isDirectory()) file = join(file, 'index.html');
      const { mtime } = statSync(file);
      // A copy the browser already has is only revalidated, as by any ordinary server.
      const modified = mtime.toUTCString();
      if (request.headers['if-modified-since'] === modified) {
        response.writeHead(304, { 'Last-Modified': modified, 'Cache-Control': 'no-cache' }).end();
        return;
      }
      const encoded = Encoded(request, file);
      const sentFile = encoded || file;
      const { size } = statSync(sentFile);
      response.writeHead(200, {
        'Content-Type': types[extname(file)] || 'application/octet-stream',
        'Content-Length': size,
        'Last-Modified': modified,
        'Cache-Control': 'no-cache',
        Vary: 'Accept-Encoding',
        ...(encoded ? { 'Content-Encoding': 'gzip' } : {}),
      });
      sent += size;
      if (request.method === 'HEAD') response.end();
      else createReadStream(sentFile).pipe(response);
    } catch {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
    }
  });
  // Reloads keep connections alive; closing must not wait for them.
  const sockets = new Set();
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      resolve({
        url: `http://127.0.0.1:${server.address().port}/`,
        bytes: () => sent,
        close: () =>
          new Promise((done) => {
            for (const socket of sockets) socket.destroy();
            server.close(() => done());
          }),
      });
    });
  });
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const root = process.argv[2] || 'build-web/site';
  Serve(root, Number(process.argv[3] || 8080)).then(({ url }) => console.log(`serving ${root} at ${url}`));
}
