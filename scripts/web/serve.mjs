// Serves the built web game: gzip for whoever accepts it, the right types (wasm streams only
// as application/wasm), and caching rules that let a new build be seen at once: the page, the
// manifest and the service worker are always revalidated; files named after their build are
// kept for good.
//   node scripts/web/serve.mjs FOLDER [PORT]
// Also imported by the browser tests, which start it on a free port and stop it at will.
import http from 'node:http';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.json': 'application/json',
};

export function startServer(folder, port, host = '0.0.0.0') {
  const root = path.resolve(folder);
  const gzipped = new Map();  // path -> { mtimeMs, body }
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://localhost');
    const name = decodeURIComponent(url.pathname === '/' ? '/index.html' : url.pathname);
    const file = path.join(root, path.normalize(name));
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404, { 'Content-Type': 'text/plain' });
      res.end('not found');
      return;
    }
    const stat = fs.statSync(file);
    const headers = {
      'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
      'Cache-Control': /\.[0-9a-f]{12}\./.test(path.basename(file)) ? 'public, max-age=31536000, immutable' : 'no-cache',
      'Vary': 'Accept-Encoding',
    };
    let body;
    if (/\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
      let entry = gzipped.get(file);
      if (!entry || entry.mtimeMs !== stat.mtimeMs) {
        entry = { mtimeMs: stat.mtimeMs, body: zlib.gzipSync(fs.readFileSync(file), { level: 9 }) };
        gzipped.set(file, entry);
      }
      body = entry.body;
      headers['Content-Encoding'] = 'gzip';
    } else {
      body = fs.readFileSync(file);
    }
    headers['Content-Length'] = body.length;
    res.writeHead(200, headers);
    res.end(req.method === 'HEAD' ? undefined : body);
  });
  const sockets = new Set();
  server.on('connection', (s) => { sockets.add(s); s.on('close', () => sockets.delete(s)); });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve({
      port: server.address().port,
      // Stops at once, open keep-alive connections included: "the network is gone".
      close: () => new Promise((done) => { for (const s of sockets) s.destroy(); server.close(() => done()); }),
    }));
  });
}

function networkAddresses() {
  const out = [];
  for (const list of Object.values(os.networkInterfaces()))
    for (const a of list || []) if (a.family === 'IPv4' && !a.internal) out.push(a.address);
  return out;
}

if (process.argv[1] && fileURLToPath(import.meta.url) === path.resolve(process.argv[1])) {
  const root = path.resolve(process.argv[2] || 'build/web');
  const port = Number(process.argv[3] || 8080);
  const { port: bound } = await startServer(root, port);
  console.log(`Serving ${root}`);
  console.log(`  on this machine:  http://localhost:${bound}/`);
  const addresses = networkAddresses();
  for (const a of addresses) console.log(`  on your network:  http://${a}:${bound}/  (open it on a phone on the same network)`);
  // Browsers run a service worker only on a secure origin: https, or localhost itself.
  console.log(`Offline play works from http://localhost:${bound}/ on this machine.`);
  if (addresses.length)
    console.log('A phone on plain http plays while this server runs, but cannot keep the game for offline play\n' +
                '(browsers allow that only over https); put an https server in front of this one for that.');
}
