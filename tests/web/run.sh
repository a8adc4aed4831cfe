#!/usr/bin/env bash
# The browser test: the site that scripts/build-web.sh built, played in Debian's chromium,
# headless, through puppeteer-core; its screenshots and figures land in build-web/web-test.
set -euo pipefail
cd "$(dirname "$0")/../.."
[[ -f build-web/site/index.html ]] || {
  echo "no build-web/site: run scripts/build-web.sh first"
  exit 1
}
bash scripts/install-deps.sh --web
node --test tests/web/
