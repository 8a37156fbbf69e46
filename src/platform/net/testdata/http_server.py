# A web server for the tests: every request is appended to
# <out>/requests.log as one line of JSON (method, path, query parameters,
# form parameters of the body; with --cert or --answers also the raw
# target, the raw body and whether it came over TLS) and answered 200
# with the text of --reply. With --cert and --key it speaks HTTPS only. --answers names a JSON file of answers by path:
# {"/path": {"status": 200, "body": "...", "delay": 0.0}}; a path not in it
# gets --reply. An answer with "size": n sends n bytes of lines of "line"
# (99 x's by default), with its Content-Length unless "announce" is false
# (then the body ends when the connection closes), and appends to
# <out>/sent.log the bytes it sent before it finished or the client went.
# The port is written to <out>/port once the server listens.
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
        if 'size' in ans:
            self.send_sized(ans)
            return
        data = ans.get('body', a.reply).encode()
        self.send_response(int(ans.get('status', 200)))
        self.send_header('Content-Type', 'text/plain; charset=utf-8')
        self.send_header('Content-Length', str(len(data)))
        self.end_headers()
        try:
            self.wfile.write(data)
        except OSError:
            pass

    def send_sized(self, ans):
        n = int(ans['size'])
        line = (ans.get('line', 'x' * 99) + '\n').encode()
        block = line * (1 + 262144 // len(line))
        self.send_response(int(ans.get('status', 200)))
        self.send_header('Content-Type', 'text/plain; charset=utf-8')
        if ans.get('announce', True):
            self.send_header('Content-Length', str(n))
        self.end_headers()
        sent = 0
        try:
            while sent < n:
                piece = block[:min(len(block), n - sent)]
                self.wfile.write(piece)
                sent += len(piece)
            self.wfile.flush()
        except OSError:
            pass
        with lock:
            with open(os.path.join(a.out, 'sent.log'), 'a') as f:
                f.write('%d\n' % sent)
        self.close_connection = True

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
