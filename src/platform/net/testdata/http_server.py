# A web server for the tests: every request is appended to
# <out>/requests.log as one line of JSON (method, path, query parameters,
# form parameters of the body; with --cert or --answers also the raw
# target, the raw body and whether it came over TLS) and answered 200
# with the text of --reply. With --cert and --key it speaks HTTPS only. --answers names a JSON file of answers by path:
# {"/path": {"status": 200, "body": "...", "delay": 0.0}}; a path not in it
# gets --reply. The port is written to <out>/port once the server listens.
import argparse, json, os, signal, ssl, threading, time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import urlsplit, parse_qsl

p = argparse.ArgumentParser()
p.add_argument('--out', required=True)
p.add_argument('--reply', default='OK')
p.add_argument('--cert')
p.add_argument('--key')
p.add_argument('--answers')
a = p.parse_args()
lock = threading.Lock()
answers = {}
if a.answers:
    with open(a.answers) as f:
        answers = json.load(f)


class H(BaseHTTPRequestHandler):
    def handle_any(self):
        u = urlsplit(self.path)
        n = int(self.headers.get('Content-Length') or 0)
        body = self.rfile.read(n).decode('utf-8', 'replace') if n else ''
        rec = {'method': self.command, 'path': u.path,
               'query': parse_qsl(u.query, keep_blank_values=True),
               'form': parse_qsl(body, keep_blank_values=True),
               'type': self.headers.get('Content-Type', '')}
        if a.cert or a.answers:
            rec.update({'target': self.path, 'body': body,
                        'tls': isinstance(self.connection, ssl.SSLSocket)})
        with lock:
            with open(os.path.join(a.out, 'requests.log'), 'a') as f:
                f.write(json.dumps(rec, sort_keys=True) + '\n')
        ans = answers.get(u.path, {})
        if ans.get('delay'):
            time.sleep(float(ans['delay']))
        data = ans.get('body', a.reply).encode()
        self.send_response(int(ans.get('status', 200)))
        self.send_header('Content-Type', 'text/plain; charset=utf-8')
        self.send_header('Content-Length', str(len(data)))
        self.end_headers()
        try:
            self.wfile.write(data)
        except OSError:
            pass

    do_GET = handle_any
    do_POST = handle_any

    def log_message(self, *args):
        pass


srv = ThreadingHTTPServer(('127.0.0.1', 0), H)
srv.daemon_threads = True
if a.cert:
    ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    ctx.load_cert_chain(a.cert, a.key)
    srv.socket = ctx.wrap_socket(srv.socket, server_side=True)
with open(os.path.join(a.out, 'port.tmp'), 'w') as f:
    f.write(str(srv.server_address[1]))
os.rename(os.path.join(a.out, 'port.tmp'), os.path.join(a.out, 'port'))
signal.signal(signal.SIGTERM, lambda *_: threading.Thread(target=srv.shutdown).start())
srv.serve_forever()
