#!/usr/bin/env node
// Serves a folder of static files on 127.0.0.1, compressed as a web server would send them: a file's
// precompressed copy beside it (FILE.br for Brotli, FILE.gz for gzip) when the browser accepts that
// encoding, else gzip made here. Usage: node scripts/serve-web.mjs FOLDER [PORT]   (none: 8080, or a
// free one when that is taken; 0: a free one). Prints the address.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { gzipSync } from 'node:zlib';
import { fileURLToPath } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.json': 'application/json',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.svg': 'image/svg+xml', '.txt': 'text/plain; charset=utf-8',
};
// Already compressed formats go as they are.
const STORED = new Set(['.png']);

// The encodings a request's Accept-Encoding allows ("br;q=0" refuses Brotli).
function accepted(header) {
  const allowed = new Set();
  for (const part of (header || '').split(',')) {
    const [name, ...params] = part.trim().toLowerCase().split(';');
    const q = params.map((p) => p.trim()).find((p) => p.startsWith('q='));
    if (name && !(q && Number(q.slice(2)) === 0)) allowed.add(name);
  }
  return allowed;
}
// The precompressed copy of a file for an encoding, or null (also when it is older than the file).
async function precompressed(file, suffix, original) {
  try {
    const info = await stat(file + suffix);
    return info.isFile() && info.mtimeMs >= original.mtimeMs ? await readFile(file + suffix) : null;
  } catch {
    return null;
  }
}

// Starts the server; resolves to { server, address }.
export function serve(folder, port = 0) {
  const root = resolve(folder);
  const zipped = new Map();
  const server = createServer(async (request, response) => {
    try {
      const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
      let file = normalize(join(root, path));
      if (file !== root && !file.startsWith(root + sep)) throw Object.assign(new Error('outside'), { code: 'ENOENT' });
      if ((await stat(file)).isDirectory()) file = join(file, 'index.html');
      const info = await stat(file);
      const type = extname(file);
      let body = await readFile(file);
      const headers = { 'Content-Type': TYPES[type] || 'application/octet-stream', 'Cache-Control': 'no-cache' };
      if (!STORED.has(type)) {
        // What is sent depends on the request's Accept-Encoding, so caches must keep them apart.
        headers['Vary'] = 'Accept-Encoding';
        const allowed = accepted(request.headers['accept-encoding']);
        const br = allowed.has('br') ? await precompressed(file, '.br', info) : null;
        const gz = !br && allowed.has('gzip') ? await precompressed(file, '.gz', info) : null;
        if (br || gz) {
          body = br || gz;
          headers['Content-Encoding'] = br ? 'br' : 'gzip';
        } else if (allowed.has('gzip')) {
          const key = file + ':' + info.mtimeMs + ':' + info.size;
          if (!zipped.has(key)) zipped.set(key, gzipSync(body, { level: 9 }));
          body = zipped.get(key);
          headers['Content-Encoding'] = 'gzip';
        }
      }
      headers['Content-Length'] = body.length;
      response.writeHead(200, headers);
      response.end(request.method === 'HEAD' ? undefined : body);
    } catch (error) {
      response.writeHead(error.code === 'ENOENT' || error.code === 'ENOTDIR' ? 404 : 500, { 'Content-Type': 'text/plain' });
      response.end(error.code === 'ENOENT' ? 'not found' : 'error');
    }
  });
  return new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, '127.0.0.1', () => done({ server, address: `http://127.0.0.1:${server.address().port}/` }));
  });
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [folder, port] = process.argv.slice(2);
  if (!folder) {
    console.error('usage: serve-web.mjs FOLDER [PORT]');
    process.exit(2);
  }
  const wanted = port === undefined ? 8080 : Number(port);
  serve(folder, wanted).catch((error) => {
    if (port === undefined && error.code === 'EADDRINUSE') return serve(folder, 0);
    throw error;
  }).then(({ address }) => console.log(`Serving ${folder} at ${address}`), (error) => {
    console.error(`serve-web: ${error.message}`);
    process.exit(1);
  });
}
