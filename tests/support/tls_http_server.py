#!/usr/bin/python3
"""A small https server on 127.0.0.1 for the link-fetch tests.

Usage: tls_http_server.py CERT KEY ROUTES_JSON
ROUTES_JSON maps a path to [status, text]: for a 3xx status the text is the
Location, otherwise the body. Prints the port on the first line of its output,
then answers until its standard input is closed.
"""
import http.server
import json
import ssl
import sys
import threading


def main():
    cert, key, routes = sys.argv[1], sys.argv[2], json.loads(sys.argv[3])

    class Handler(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            status, text = routes.get(self.path, [404, "not found\r\n"])
            self.send_response(status)
            if 300 <= status < 400:
                self.send_header("Location", text)
                text = ""
            body = text.encode("latin-1")
            self.send_header("Content-Length", str(len(body)))
            self.send_header("Connection", "close")
            self.end_headers()
            self.wfile.write(body)

        def log_message(self, *args):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    print(server.server_address[1], flush=True)
    sys.stdin.read()
    server.shutdown()


main()
