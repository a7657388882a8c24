"""A repository server for the tests that breaks off: it serves a folder as
http.server does, but sends only the first half of every file whose name ends
with the suffix given (the Content-Length still promising the whole file), then
closes the connection. Prints its port on the first line of its output.

    cut_off_http_server.py FOLDER SUFFIX
"""

import functools
import http.server
import os
import sys


class CutOffHandler(http.server.SimpleHTTPRequestHandler):
    suffix = ""

    def do_GET(self):
        path = self.translate_path(self.path)
        if not (path.endswith(self.suffix) and os.path.isfile(path)):
            return super().do_GET()
        with open(path, "rb") as f:
            data = f.read()
        self.send_response(200)
        self.send_header("Content-Type", "application/octet-stream")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data[: len(data) // 2])
        self.wfile.flush()
        self.close_connection = True

    def log_message(self, *args):
        pass


def main():
    folder, suffix = sys.argv[1], sys.argv[2]
    CutOffHandler.suffix = suffix
    handler = functools.partial(CutOffHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    sys.stdout.write("%d\n" % server.server_address[1])
    sys.stdout.flush()
    server.serve_forever()


if __name__ == "__main__":
    main()
