# A web server for the tests: every request is appended to
# <out>/requests.log as one line of JSON (method, path, query parameters,
# form parameters of the body) and answered 200 with the text of --reply.
# The port is written to <out>/port once the server listens.
import argparse, json, os, signal, threading
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import urlsplit, parse_qsl

p = argparse.ArgumentParser()
p.add_argument('--out', required=True)
p.add_argument('--reply', default='OK')
a = p.parse_args()
lock = threading.Lock()


class H(BaseHTTPRequestHandler):
    def handle_any(self):
        u = urlsplit(self.path)
        n = int(self.headers.get('Content-Length') or 0)
        body = self.rfile.read(n).decode('utf-8', 'replace') if n else ''
        rec = {'method': self.command, 'path': u.path,
               'query': parse_qsl(u.query, keep_blank_values=True),
               'form': parse_qsl(body, keep_blank_values=True),
               'type': self.headers.get('Content-Type', '')}
        with lock:
            with open(os.path.join(a.out, 'requests.log'), 'a') as f:
                f.write(json.dumps(rec, sort_keys=True) + '\n')
        data = a.reply.encode()
        self.send_response(200)
        self.send_header('Content-Type', 'text/plain')
        self.send_header('Content-Length', str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    do_GET = handle_any
    do_POST = handle_any

    def log_message(self, *args):
        pass


srv = ThreadingHTTPServer(('127.0.0.1', 0), H)
with open(os.path.join(a.out, 'port.tmp'), 'w') as f:
    f.write(str(srv.server_address[1]))
os.rename(os.path.join(a.out, 'port.tmp'), os.path.join(a.out, 'port'))
signal.signal(signal.SIGTERM, lambda *_: threading.Thread(target=srv.shutdown).start())
srv.serve_forever()
