#!/usr/bin/env python3
"""Serves the browser build's page: the four files scripts/web makes, nothing else of the folder."""

import argparse
import http.server
import os

PAGE_FILES = {
    "/index.html": "text/html; charset=utf-8",
    "/index.js": "text/javascript; charset=utf-8",
    "/index.wasm": "application/wasm",
    "/index.data": "application/octet-stream",
}


def handler_for(folder):
    class PageHandler(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            self.send_file(with_body=True)

        def do_HEAD(self):
            self.send_file(with_body=False)

        def send_file(self, with_body):
            path = self.path.split("?", 1)[0]
            if path == "/":
                path = "/index.html"
            kind = PAGE_FILES.get(path)
            if kind is None:
                self.send_error(404)
                return
            with open(os.path.join(folder, path[1:]), "rb") as file:
                body = file.read()
            self.send_response(200)
            self.send_header("Content-Type", kind)
            self.send_header("Content-Length", str(len(body)))
            # A rebuilt page is fetched again, not taken from the browser's cache.
            self.send_header("Cache-Control", "no-cache")
            self.end_headers()
            if with_body:
                self.wfile.write(body)

    return PageHandler


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--folder", required=True, help="the folder holding the page's files")
    parser.add_argument("--host", default="127.0.0.1", help="the address to listen on (default 127.0.0.1)")
    parser.add_argument("--port", type=int, default=8080, help="the port (default 8080; 0 picks a free one)")
    args = parser.parse_args()
    server = http.server.ThreadingHTTPServer((args.host, args.port), handler_for(args.folder))
    print(f"web: serving the page on http://{args.host}:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
