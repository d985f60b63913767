#!/usr/bin/python3
"""The web page in a real browser: headless Chromium, driven by Selenium,
joins a loopback host (the suite's BrowserHost test, a new game of 1100),
sees the map and a mark over it come back from its cache of tiles, and
answers England's question with a click on the canvas.
Usage: run-browser.py BUILD_DIR"""
import os
import subprocess
import sys
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait


def fail(why):
    print("test-browser: " + why, file=sys.stderr)
    sys.exit(1)


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
    info = os.path.join(tempfile.mkdtemp(), "host")
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", TALVERON_BROWSER_INFO=info)
    host = subprocess.Popen([os.path.join(build, "talveron_tests"), "--gtest_filter=BrowserHost.*"], env=env,
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    deadline = time.time() + 60
    while not os.path.exists(info) or not open(info).read().endswith("\n"):
        if time.time() > deadline or host.poll() is not None:
            host.kill()
            fail("the host never asked its question:\n" + (host.stdout.read() or ""))
        time.sleep(0.1)
    port, code, x, y = open(info).read().split()
    x, y = int(x), int(y)

    options = webdriver.ChromeOptions()
    for arg in ("--headless=new", "--no-sandbox", "--disable-gpu", "--window-size=1000,800"):
        options.add_argument(arg)
    browser = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    try:
        browser.get("http://127.0.0.1:%s/" % port)
        browser.find_element(By.ID, "code").send_keys(code)
        browser.find_element(By.ID, "go").click()
        canvas = browser.find_element(By.ID, "game")
        WebDriverWait(browser, 20).until(lambda b: canvas.is_displayed())
        # The map: many colours on the canvas, not one blank fill.
        colours = """const c = document.getElementById('game'), d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
                     const seen = new Set(); for (let i = 0; i < d.length; i += 64) seen.add(d[i] << 16 | d[i + 1] << 8 | d[i + 2]);
                     return seen.size;"""
        WebDriverWait(browser, 20).until(lambda b: b.execute_script(colours) > 30)
        # The host's mark came, went and came again from the page's cache of
        # tiles: it stands whole on the map.
        deadline = time.time() + 20
        while not os.path.exists(info + ".flashed") and time.time() < deadline:
            time.sleep(0.1)
        WebDriverWait(browser, 20).until(lambda b: (b.execute_script("return window.talveronRepeats || 0;") or 0) >= 1)
        time.sleep(0.5)  # what was sent last reaches the page
        magenta = """const d = document.getElementById('game').getContext('2d').getImageData(560, 400, 40, 40).data;
                     let n = 0; for (let i = 0; i < d.length; i += 4) n += d[i] === 255 && d[i + 1] === 0 && d[i + 2] === 255;
                     return n;"""
        if browser.execute_script(magenta) != 40 * 40:
            fail("the page did not draw the tiles it kept: the mark is missing")
        os.makedirs(os.path.join(build, "screenshots"), exist_ok=True)
        browser.save_screenshot(os.path.join(build, "screenshots", "browser.png"))
        scale = browser.execute_script("const c = document.getElementById('game'); return c.clientWidth / c.width;")
        width = browser.execute_script("return document.getElementById('game').clientWidth;")
        height = browser.execute_script("return document.getElementById('game').clientHeight;")
        ActionChains(browser).move_to_element_with_offset(canvas, int(x * scale - width / 2 + scale / 2),
                                                          int(y * scale - height / 2 + scale / 2)).click().perform()
        try:
            out, _ = host.communicate(timeout=60)
        except subprocess.TimeoutExpired:
            host.kill()
            fail("the click on OK did not answer the question")
    finally:
        browser.quit()
    if host.returncode != 0:
        fail("the host's test failed:\n" + out)
    print("test-browser: the page joined, showed the map and answered England's question")


main()
