# Builds the browser version (the "web" preset) quietly; sourced by ./play and ./test.
# web_build JOBS: prints the build log and returns non-zero when the build fails.
web_build() {
  local log=build/logs/web-build.log
  mkdir -p build/logs
  if ! { cmake --preset web && cmake --build --preset web -j "$1" --target orbit_web_site; } >"$log" 2>&1; then
    cat "$log" >&2
    echo "web: BUILD FAILED (log: $log)" >&2
    return 1
  fi
}
# The folder of the browser version's static files.
WEB_SITE=build/web/site
