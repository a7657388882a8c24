#!/usr/bin/python3
"""A small SMTP server for the mail tests.

Listens on 127.0.0.1 (a free port, printed as "PORT <n>" once it accepts
connections), requires LOGIN or PLAIN authentication of one user, and records
every accepted message in the given folder as N.env (MAIL FROM, then one
RCPT TO per line), N.eml (the message as received) and, decoded with Python's
email package, N.parts (one line per MIME leaf: content type, file name or "-")
N.part<K> (the decoded bytes of leaf K) and N.subject (the decoded subject,
UTF-8). Every login attempt is noted in auth.log. Runs until stdin closes.

--tls starttls: offers STARTTLS and takes nothing else before it; --tls
implicit: TLS from the first byte. Both use a certificate for 127.0.0.1 made
here with openssl (cert.pem in the folder). --greet-delay N: the greeting comes
N seconds after the connection.
"""
import argparse
import asyncio
import email
import email.header
import email.policy
import os
import socket
import ssl
import subprocess
import warnings
import sys

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import SMTP, AuthResult


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Recorder:
    def __init__(self, folder):
        self.folder = folder
        self.count = 0

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        base = os.path.join(self.folder, str(self.count))
        with open(base + ".eml", "wb") as f:
            f.write(envelope.original_content or envelope.content)
        message = email.message_from_bytes(envelope.original_content or envelope.content,
                                           policy=email.policy.compat32)
        leaves = [p for p in message.walk() if not p.is_multipart()]
        with open(base + ".parts", "w") as f:
            for k, part in enumerate(leaves):
                f.write("%s %s\n" % (part.get_content_type(), part.get_filename() or "-"))
                with open("%s.part%d" % (base, k), "wb") as out:
                    out.write(part.get_payload(decode=True) or b"")
        subject = str(email.header.make_header(email.header.decode_header(message["Subject"] or "")))
        with open(base + ".subject", "w", encoding="utf-8") as f:
            f.write(subject)
        # The envelope file last: a test waits for it.
        with open(base + ".env.tmp", "w") as f:
            f.write(envelope.mail_from + "\n")
            for rcpt in envelope.rcpt_tos:
                f.write(rcpt + "\n")
        os.rename(base + ".env.tmp", base + ".env")
        return "250 Message accepted"


def make_certificate(folder):
    os.makedirs(folder, exist_ok=True)
    cert = os.path.join(folder, "cert.pem")
    key = os.path.join(folder, "key.pem")
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1",
                    "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1",
                    "-keyout", key, "-out", cert],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(cert, key)
    return context


class SlowController(Controller):
    """Greets only after a delay."""

    def __init__(self, *args, greet_delay=0.0, **kwargs):
        self.greet_delay = greet_delay
        self.connections = 0
        super().__init__(*args, **kwargs)

    def factory(self):
        # The first connection is the controller's own start-up check.
        self.connections += 1
        delay = self.greet_delay if self.connections > 1 else 0

        class SlowSMTP(SMTP):
            async def _handle_client(self):
                if delay:
                    await asyncio.sleep(delay)
                await super()._handle_client()

        return SlowSMTP(self.handler, **self.SMTP_kwargs)


def main():
    warnings.filterwarnings("ignore")
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("--user", default="tester")
    parser.add_argument("--password", default="secret")
    parser.add_argument("--tls", choices=["none", "starttls", "implicit"], default="none")
    parser.add_argument("--greet-delay", type=float, default=0.0)
    args = parser.parse_args()

    def authenticator(server, session, envelope, mechanism, auth_data):
        with open(os.path.join(args.folder, "auth.log"), "a") as f:
            f.write("%s %s tls=%s\n" % (mechanism, auth_data.login.decode(errors="replace"),
                                        server.transport.get_extra_info("ssl_object") is not None))
        ok = (mechanism in ("LOGIN", "PLAIN")
              and auth_data.login == args.user.encode()
              and auth_data.password == args.password.encode())
        return AuthResult(success=ok, handled=False)

    port = free_port()
    options = dict(hostname="127.0.0.1", port=port, authenticator=authenticator,
                   auth_required=True, auth_require_tls=False, greet_delay=args.greet_delay)
    if args.tls == "starttls":
        options.update(tls_context=make_certificate(args.folder), require_starttls=True,
                       auth_require_tls=True)
    elif args.tls == "implicit":
        options.update(ssl_context=make_certificate(args.folder))
    controller = SlowController(Recorder(args.folder), **options)
    controller.start()
    print("PORT %d" % port, flush=True)
    try:
        sys.stdin.read()
    finally:
        controller.stop()


if __name__ == "__main__":
    main()
