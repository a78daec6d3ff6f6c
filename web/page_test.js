// web/page_test.js URL NATIVE SHOTS: the page in the system's headless Chromium at a phone viewport
// (device pixel ratio 3, drawn at device pixels). Touch taps, each while the game reports a target
// in the catch zone, must make a combo, a reload must keep the save, and the page must draw in
// English, Japanese and Arabic; the save is read back by the native program (NATIVE
// --export-save), which also proves the browser's save folder is the same format. Prints the
// download size, the first frame, the frame rate and the time of a pass of the game loop.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const http = require('http');
const zlib = require('zlib');
const puppeteer = require('puppeteer-core');

const [url, native, shots] = process.argv.slice(2);
const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

function chromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(':')) {
    for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
      const file = path.join(dir, name);
      if (fs.existsSync(file)) return file;
    }
  }
  throw new Error('no chromium on PATH (set CHROMIUM)');
}

function check(ok, what) {
  if (!ok) throw new Error(what);
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Every wait is on what the game reports (window.rusketState, app/PageState.h), never on a timer
// alone, and is long: a slow or overloaded machine only makes the test take longer.
const patience = 1000 * Number(process.env.RUSKET_PAGE_TIMEOUT || 180);

// Polls the game's state until `test` holds; returns that state, or throws naming `what` and the
// last state seen.
async function until(page, what, test, ms = patience) {
  const deadline = Date.now() + ms;
  let state = null;
  for (;;) {
    state = await page.evaluate(() => (typeof window.rusketState === 'function' && typeof Module === 'object' &&
                                       Module.calledRun ? window.rusketState() : null));
    if (state && test(state)) return state;
    if (Date.now() > deadline) throw new Error(`no ${what} in ${ms / 1000} s (the game reported ${JSON.stringify(state)})`);
    await sleep(50);
  }
}

async function open(page, query) {
  const bytes = { total: 0 };
  const onResponse = async (response) => {
    const length = Number(response.headers()['content-length'] || 0);
    bytes.total += length;
  };
  page.on('response', onResponse);
  const errors = [];
  page.on('console', (m) => { if (/font .* not found|error|Aborted/i.test(m.text())) errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.goto(url + (query || ''), { waitUntil: 'load' });
  await page.waitForFunction(() => window.rusketFirstFrame !== undefined, { timeout: patience });
  const firstFrame = await page.evaluate(() => window.rusketFirstFrame);
  page.off('response', onResponse);
  return { firstFrame, bytes: bytes.total, errors };
}

// The page's save folder, as the native program reads it.
async function exportSave(page, dir) {
  const files = await page.evaluate(() => {
    const out = {};
    for (const name of FS.readdir('/save')) {
      if (name === '.' || name === '..' || FS.isDir(FS.stat('/save/' + name).mode)) continue;  // the picture cache
      const data = FS.readFile('/save/' + name);
      let text = '';
      for (let i = 0; i < data.length; i += 0x8000) text += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
      out[name] = btoa(text);
    }
    return out;
  });
  fs.rmSync(dir, { recursive: true, force: true });
  fs.mkdirSync(dir, { recursive: true });
  for (const [name, data] of Object.entries(files)) fs.writeFileSync(path.join(dir, name), Buffer.from(data, 'base64'), { mode: 0o600 });
  const env = { ...process.env };
  delete env.RUSKET_PREFS_KEY;
  return JSON.parse(execFileSync(native, ['--data-dir', dir, '--export-save'], { env }).toString());
}

// The page as it goes to the background: the game pauses and saves, the folder is stored.
async function hide(page) {
  await page.evaluate(() => new Promise((done) => {
    Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
    Object.defineProperty(document, 'hidden', { value: true, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
    const wait = () => (window.rusketStoring() ? setTimeout(wait, 20) : done());
    setTimeout(wait, 20);
  }));
}

async function show(page) {
  await page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', { value: 'visible', configurable: true });
    Object.defineProperty(document, 'hidden', { value: false, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  });
}

// A width x height RGBA PNG.
function png(width, height) {
  const crcTable = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
  });
  const crc = (bytes) => {
    let c = 0xffffffff;
    for (const b of bytes) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
  };
  const chunk = (type, data) => {
    const body = Buffer.concat([Buffer.from(type), data]);
    const out = Buffer.alloc(body.length + 8);
    out.writeUInt32BE(data.length, 0);
    body.copy(out, 4);
    out.writeUInt32BE(crc(body), body.length + 4);
    return out;
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([8, 6, 0, 0, 0], 8);
  const rows = Buffer.alloc((width * 4 + 1) * height);
  for (let y = 0; y < height; ++y)
    for (let x = 0; x < width; ++x) rows.set([x * 7, y * 5, 200, 255], y * (width * 4 + 1) + 1 + x * 4);
  return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', header),
                        chunk('IDAT', zlib.deflateSync(rows)), chunk('IEND', Buffer.alloc(0))]);
}

// Another host for remote pictures (another port is another origin): each path is a case of the
// game's checks or of the browser's.
function pictureServer() {
  const hits = {};
  const open = { 'Access-Control-Allow-Origin': '*' };
  const routes = {
    '/a.png': (res) => res.writeHead(200, { ...open, 'Content-Type': 'image/png' }).end(png(48, 30)),
    '/b.png': (res) => res.writeHead(200, { ...open, 'Content-Type': 'image/png' }).end(png(64, 20)),
    '/moved.png': (res) => res.writeHead(302, { ...open, Location: '/b.png' }).end(),
    '/missing.png': (res) => res.writeHead(404, open).end('not here'),
    '/text.png': (res) => res.writeHead(200, { ...open, 'Content-Type': 'image/png' }).end('not a picture'.repeat(20)),
    '/narrow.png': (res) => res.writeHead(200, { ...open, 'Content-Type': 'image/png' }).end(png(8, 8)),
    // 9 MB in pieces, with no length said beforehand: the count of what arrived stops it.
    '/huge.png': (res) => {
      res.on('error', () => {});  // the page hangs up at 8 MB
      res.writeHead(200, { ...open, 'Content-Type': 'image/png' });
      const piece = Buffer.concat([png(48, 30), Buffer.alloc(1 << 20)]);
      let sent = 0;
      const more = () => {
        while (sent < 9 && res.write(piece)) ++sent;
        if (sent >= 9) res.end(); else res.once('drain', () => { ++sent; more(); });
      };
      more();
    },
    // A host that does not let other pages read it: the browser keeps the answer from the game.
    '/private.png': (res) => res.writeHead(200, { 'Content-Type': 'image/png' }).end(png(48, 30)),
  };
  const server = http.createServer((req, res) => {
    const path = new URL(req.url, 'http://x').pathname;
    hits[path] = (hits[path] || 0) + 1;
    (routes[path] || ((r) => r.writeHead(404, open).end()))(res);
  });
  return new Promise((done) => server.listen(0, '127.0.0.1', () => done({
    url: (p) => `http://127.0.0.1:${server.address().port}${p}`, hits, close: () => server.close(),
  })));
}

// The remote pictures the page downloads through the game, and the ones it must not keep.
async function remotePictures(page, pictures) {
  const kept = { '/a.png': 48, '/moved.png': 64 };
  const refused = ['/missing.png', '/text.png', '/narrow.png', '/huge.png', '/private.png'];
  const all = [...Object.keys(kept), ...refused];
  for (const p of all) await page.evaluate((u) => window.rusketPhoto(u, true), pictures.url(p));
  const deadline = Date.now() + patience;
  let widths;
  do {
    if (Date.now() > deadline) throw new Error('the remote pictures are still loading');
    await sleep(100);
    widths = await page.evaluate((urls) => urls.map((u) => window.rusketPhoto(u, false)), all.map(pictures.url));
  } while (widths.includes(0));
  all.forEach((p, i) => {
    if (kept[p]) check(widths[i] === kept[p], `the remote picture ${p} is ${widths[i]} wide, not ${kept[p]}`);
    else check(widths[i] === -1, `the remote picture ${p} was kept (${widths[i]} wide)`);
    check(pictures.hits[p] === 1, `${p} was asked for ${pictures.hits[p] || 0} times`);
  });
  const files = await page.evaluate(() => FS.readdir('/save/photo').filter((n) => !n.startsWith('.')));
  check(files.length === 2 && files.every((n) => /^[0-9a-f]{32}\.png$/.test(n)), 'the picture cache holds ' + files.join(', '));
  console.log(`page: remote pictures: ${Object.keys(kept).join(', ')} kept, ${refused.join(', ')} refused`);
}

// The sky over the belt: a tap there is a catch, not a press of a list row.
const tapAt = { x: phone.width / 2, y: phone.height * 0.3 };

// Taps until the combo reaches `wanted`: each tap only while the zone holds a target that stays
// there long enough for the tap to arrive, and after the game has handled the one before.
async function catchTargets(page, wanted) {
  let state = await until(page, 'game screen', (s) => s.started);
  const deadline = Date.now() + 2 * patience;
  let taps = 0;
  let coveredSince = 0;
  while (state.combo < wanted) {
    const left = deadline - Date.now();
    if (left <= 0) throw new Error(`the combo stayed under ${wanted} after ${taps} taps (${JSON.stringify(state)})`);
    state = await until(page, 'target in the catch zone', (s) => s.catchable >= 0.4 || s.popups.length > 0 || s.notice, left);
    if (state.catchable < 0.4) {
      // A visitor's or an offer's popup: wait for it to go, then close it with the back key.
      coveredSince = coveredSince || Date.now();
      if (Date.now() - coveredSince > 5000) {
        console.log(`page: closing ${state.notice ? 'a notice' : state.popups.join(', ')} with the back key`);
        await page.keyboard.press('Escape');
        coveredSince = 0;
      }
      await sleep(200);
      continue;
    }
    coveredSince = 0;
    await page.touchscreen.tap(tapAt.x, tapAt.y);
    ++taps;
    // The touch is queued now; the game's next steps handle it.
    const sent = await until(page, 'step', () => true);
    state = await until(page, 'handled tap', (s) => s.steps >= sent.steps + 2);
  }
  return taps;
}

async function frameRate(page, ms) {
  return page.evaluate((ms) => new Promise((done) => {
    const passes = window.rusketPasses;
    const from = passes.length;
    let frames = 0;
    const start = performance.now();
    const tick = () => {
      ++frames;
      if (performance.now() - start < ms) return requestAnimationFrame(tick);
      const spent = passes.slice(from).sort((a, b) => a - b);
      done({ fps: (frames * 1000) / (performance.now() - start), passMedian: spent[spent.length >> 1] || 0,
             passP95: spent[Math.floor(spent.length * 0.95)] || 0 });
    };
    requestAnimationFrame(tick);
  }), ms);
}

async function main() {
  fs.mkdirSync(shots, { recursive: true });
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'rusket-chromium-'));
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'rusket-page-'));
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', '--autoplay-policy=user-gesture-required'];
  // Chromium refuses to start as root inside its sandbox.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const pictures = await pictureServer();
  const browser = await puppeteer.launch({ executablePath: chromium(), headless: true, args, userDataDir: profile });
  try {
    const page = await browser.newPage();
    page.setDefaultTimeout(patience);
    await page.setViewport(phone);
    // RUSKET_PAGE_SLOWDOWN=N runs the page's scripts N times slower, as on a loaded machine.
    const slowdown = Number(process.env.RUSKET_PAGE_SLOWDOWN || 1);
    if (slowdown > 1) await (await page.createCDPSession()).send('Emulation.setCPUThrottlingRate', { rate: slowdown });
    // A fixed seed: no random visitor takes the taps during the run.
    const first = await open(page, '?seed=7');
    check(first.errors.length === 0, 'the page reported: ' + first.errors.join(' | '));
    console.log(`page: first frame ${(first.firstFrame / 1000).toFixed(2)} s, ${(first.bytes / 1048576).toFixed(1)} MB downloaded`);

    // A new player's belt fills as the first targets ride in; a tap catches once one is in the zone.
    await until(page, 'target in the catch zone', (s) => s.catchable > 0);
    await page.screenshot({ path: path.join(shots, 'web_phone_english_start.png') });
    const taps = await catchTargets(page, 3);
    console.log(`page: a combo of 3 in ${taps} taps`);
    const rate = await frameRate(page, 4000);
    console.log(`page: ${rate.fps.toFixed(1)} frames a second, a pass of the game loop ${rate.passMedian.toFixed(2)} ms (95% under ${rate.passP95.toFixed(2)} ms)`);
    await page.screenshot({ path: path.join(shots, 'web_phone_english.png') });
    await remotePictures(page, pictures);
    await hide(page);
    const before = await exportSave(page, path.join(work, 'before'));
    console.log(`page: after the taps coin ${before.coin}, TopCombo ${before.statistics.TopCombo}, TotalCoin ${before.statistics.TotalCoin}`);
    check(before.statistics.TopCombo >= 3, 'the saved combo record is ' + before.statistics.TopCombo + ', not the 3 caught');

    await page.reload({ waitUntil: 'load' });
    await page.waitForFunction(() => window.rusketFirstFrame !== undefined, { timeout: patience });
    await until(page, 'game screen after the reload', (s) => s.started);
    const cached = await page.evaluate((u) => window.rusketPhoto(u, true), pictures.url('/a.png'));
    check(cached === 48 && pictures.hits['/a.png'] === 1, 'the remote picture was not kept in the page\'s cache');
    await hide(page);
    const after = await exportSave(page, path.join(work, 'after'));
    check(after.statistics.TotalCoin === before.statistics.TotalCoin || BigInt(after.statistics.TotalCoin) >= BigInt(before.statistics.TotalCoin),
          'the reload lost coins');
    check(after.statistics.TopCombo === before.statistics.TopCombo, 'the reload lost the combo record');
    check(after.statistics.LoginCount > before.statistics.LoginCount || after.statistics.StartTime === before.statistics.StartTime,
          'the reload started a new game');
    console.log(`page: after a reload coin ${after.coin}, TopCombo ${after.statistics.TopCombo}: the save was kept`);

    // The back gesture is the game's back key (its quit question), not a way off the page.
    await show(page);
    await page.goBack();
    await until(page, 'quit question after the back gesture', (s) => s.notice);
    check(await page.evaluate(() => typeof Module === 'object' && Module.calledRun === true), 'the back gesture left the page');
    await page.screenshot({ path: path.join(shots, 'web_phone_back.png') });

    for (const lang of ['Japanese', 'Arabic']) {
      const other = await browser.newPage();
      other.setDefaultTimeout(patience);
      await other.setViewport(phone);
      const opened = await open(other, '?lang=' + lang);
      check(opened.errors.length === 0, `the ${lang} page reported: ` + opened.errors.join(' | '));
      // The game screen, once its first targets ride the belt (the entrance has settled).
      await until(other, `${lang} game screen`, (s) => s.started && s.catchable > 0);
      const file = path.join(shots, `web_phone_${lang.toLowerCase()}.png`);
      await other.screenshot({ path: file });
      check(fs.statSync(file).size > 20000, `the ${lang} page looks empty`);
      await other.close();
    }
    console.log(`page: pictures in ${shots}`);
  } finally {
    await browser.close();
    pictures.close();
    fs.rmSync(profile, { recursive: true, force: true });
    fs.rmSync(work, { recursive: true, force: true });
  }
}

main().then(() => console.log('web page test: passed'), (e) => {
  console.error('web page test: ' + e.message);
  process.exit(1);
});
