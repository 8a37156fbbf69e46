# A mail server for the tests: aiosmtpd on 127.0.0.1 with STARTTLS or
# implicit TLS on the test's certificate, and AUTH with one account. Each
# accepted message is kept in the output folder as msg-N.eml (the bytes as
# received), msg-N.rcpt (one receiver a line) and msg-N.from; events.log
# records logins tried (the login, whether over TLS, whether it matched, and
# the length of the password received) and messages begun and accepted. The port is written to
# <out>/port once the server listens.
import argparse, os, signal, socket, ssl, sys, threading, time

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult

p = argparse.ArgumentParser()
p.add_argument('--out', required=True)
p.add_argument('--tls', choices=['starttls', 'implicit', 'none'], default='starttls')
p.add_argument('--cert')
p.add_argument('--key')
p.add_argument('--user', default='')
p.add_argument('--password', default='')
p.add_argument('--drop', action='store_true', help='drop the connection at the end of DATA')
p.add_argument('--delay-from', type=int, default=0, help='delay the reply to MAIL FROM from the Nth message on')
p.add_argument('--delay', type=float, default=0)
p.add_argument('--port', type=int, default=0)
a = p.parse_args()

lock = threading.Lock()
count = [0]
mails = [0]


def event(text):
    with lock:
        with open(os.path.join(a.out, 'events.log'), 'a') as f:
            f.write(text + '\n')


def authenticator(server, session, envelope, mechanism, auth_data):
    login = auth_data.login.decode('utf-8', 'replace') if auth_data.login else ''
    password = auth_data.password.decode('utf-8', 'replace') if auth_data.password else ''
    tls = session.ssl is not None
    event('AUTH %s tls=%s ok=%s len=%d' % (login, tls, login == a.user and password == a.password, len(password)))
    ok = login == a.user and password == a.password
    return AuthResult(success=ok, handled=False)


class Handler:
    async def handle_MAIL(self, server, session, envelope, address, mail_options):
        event('MAIL %s' % address)
        with lock:
            mails[0] += 1
            n = mails[0]
        if a.delay_from and n >= a.delay_from:
            event('DELAY %d' % n)
            time.sleep(a.delay)
        envelope.mail_from = address
        envelope.mail_options.extend(mail_options)
        return '250 OK'

    async def handle_DATA(self, server, session, envelope):
        with lock:
            count[0] += 1
            n = count[0]
        if a.drop:
            event('DROP %d' % n)
            sock = server.transport.get_extra_info('socket')
            if sock is not None:
                sock.shutdown(socket.SHUT_RDWR)
            server.transport.abort()
            return '421 dropped'
        base = os.path.join(a.out, 'msg-%d' % n)
        with open(base + '.eml.tmp', 'wb') as f:
            f.write(envelope.original_content)
        with open(base + '.rcpt', 'w') as f:
            f.write('\n'.join(envelope.rcpt_tos) + '\n')
        with open(base + '.from', 'w') as f:
            f.write(envelope.mail_from)
        os.rename(base + '.eml.tmp', base + '.eml')
        event('ACCEPT %d' % n)
        return '250 Message accepted'


ctx = None
if a.tls != 'none':
    ctx = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    ctx.load_cert_chain(a.cert, a.key)

port = a.port
if not port:
    s = socket.socket()
    s.bind(('127.0.0.1', 0))
    port = s.getsockname()[1]
    s.close()

kw = dict(authenticator=authenticator, auth_required=bool(a.user), auth_require_tls=(a.tls == 'starttls'))
if a.tls == 'starttls':
    kw.update(tls_context=ctx, require_starttls=True)
if a.tls == 'none':
    kw.update(auth_require_tls=False)
ctl = Controller(Handler(), hostname='127.0.0.1', port=port, ssl_context=(ctx if a.tls == 'implicit' else None),
                 server_hostname='127.0.0.1', ready_timeout=20, **kw)
if a.tls == 'implicit':
    # The controller's own readiness probe speaks plain text; wait for the
    # socket instead.
    try:
        ctl.start()
    except Exception:
        pass
else:
    ctl.start()
with open(os.path.join(a.out, 'port.tmp'), 'w') as f:
    f.write(str(port))
os.rename(os.path.join(a.out, 'port.tmp'), os.path.join(a.out, 'port'))

stop = threading.Event()
signal.signal(signal.SIGTERM, lambda *_: stop.set())
signal.signal(signal.SIGINT, lambda *_: stop.set())
# A server whose test process ended without stopping it (killed) ends too.
parent = os.getppid()
while not stop.wait(0.2):
    if os.getppid() != parent:
        break
try:
    ctl.stop()
except Exception:
    pass
