// web/page_test.js URL NATIVE SHOTS: the page in the system's headless Chromium at a phone viewport.
// Touch taps must catch, a reload must keep the save, and the page must draw in English, Japanese
// and Arabic; the save is read back by the native program (NATIVE --export-save), which also
// proves the browser's save folder is the same format. Prints the download size, the first frame,
// the frame rate and the time of a pass of the game loop.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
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
  await page.waitForFunction(() => window.rusketFirstFrame !== undefined, { timeout: 60000 });
  const firstFrame = await page.evaluate(() => window.rusketFirstFrame);
  page.off('response', onResponse);
  return { firstFrame, bytes: bytes.total, errors };
}

// The page's save folder, as the native program reads it.
async function exportSave(page, dir) {
  const files = await page.evaluate(() => {
    const out = {};
    for (const name of FS.readdir('/save')) {
      if (name === '.' || name === '..') continue;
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

async function tapCentre(page, times, gap) {
  for (let i = 0; i < times; ++i) {
    // The sky over the belt: a tap there is a catch, not a press of a list row.
    await page.touchscreen.tap(phone.width / 2, phone.height * 0.3);
    await sleep(gap);
  }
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
  const browser = await puppeteer.launch({ executablePath: chromium(), headless: true, args, userDataDir: profile });
  try {
    const page = await browser.newPage();
    await page.setViewport(phone);
    // A fixed seed: no random visitor takes the taps during the run.
    const first = await open(page, '?seed=7');
    check(first.errors.length === 0, 'the page reported: ' + first.errors.join(' | '));
    console.log(`page: first frame ${(first.firstFrame / 1000).toFixed(2)} s, ${(first.bytes / 1048576).toFixed(1)} MB downloaded`);

    // A new player's belt is full after about half a minute, and then always has a target in the
    // zone: a tap a second from then catches (an earlier tap in an empty zone would fail one).
    await sleep(30000);
    await page.screenshot({ path: path.join(shots, 'web_phone_english_start.png') });
    await tapCentre(page, 15, 1000);
    const rate = await frameRate(page, 4000);
    console.log(`page: ${rate.fps.toFixed(1)} frames a second, a pass of the game loop ${rate.passMedian.toFixed(2)} ms (95% under ${rate.passP95.toFixed(2)} ms)`);
    await page.screenshot({ path: path.join(shots, 'web_phone_english.png') });
    await hide(page);
    let before = await exportSave(page, path.join(work, 'before'));
    // A visitor or an offer may take the taps for a while (they come at random): tap again later.
    for (let round = 1; round < 3 && before.statistics.TopCombo < 2; ++round) {
      console.log(`page: TopCombo ${before.statistics.TopCombo} after round ${round} of taps; tapping again`);
      await show(page);
      await sleep(8000);
      await tapCentre(page, 15, 1000);
      await hide(page);
      before = await exportSave(page, path.join(work, 'before'));
    }
    console.log(`page: after the taps coin ${before.coin}, TopCombo ${before.statistics.TopCombo}, TotalCoin ${before.statistics.TotalCoin}`);
    check(before.statistics.TopCombo >= 2, 'touch taps did not catch (TopCombo ' + before.statistics.TopCombo + ')');

    await page.reload({ waitUntil: 'load' });
    await page.waitForFunction(() => window.rusketFirstFrame !== undefined, { timeout: 60000 });
    await sleep(2000);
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
    await sleep(1500);
    check(await page.evaluate(() => typeof Module === 'object' && Module.calledRun === true), 'the back gesture left the page');
    await page.screenshot({ path: path.join(shots, 'web_phone_back.png') });

    for (const lang of ['Japanese', 'Arabic']) {
      const other = await browser.newPage();
      await other.setViewport(phone);
      const opened = await open(other, '?lang=' + lang);
      check(opened.errors.length === 0, `the ${lang} page reported: ` + opened.errors.join(' | '));
      await sleep(4000);
      const file = path.join(shots, `web_phone_${lang.toLowerCase()}.png`);
      await other.screenshot({ path: file });
      check(fs.statSync(file).size > 20000, `the ${lang} page looks empty`);
      await other.close();
    }
    console.log(`page: pictures in ${shots}`);
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
    fs.rmSync(work, { recursive: true, force: true });
  }
}

main().then(() => console.log('web page test: passed'), (e) => {
  console.error('web page test: ' + e.message);
  process.exit(1);
});
