#!/usr/bin/python3
"""A small SMTP server for the mail tests.

Listens on 127.0.0.1 (a free port, printed as "PORT <n>" once it accepts
connections), requires LOGIN or PLAIN authentication of one user, and records
every accepted message in the given folder as N.env (MAIL FROM, then one
RCPT TO per line), N.eml (the message as received) and, decoded with Python's
email package, N.parts (one line per MIME leaf: content type, file name or "-")
and N.part<K> (the decoded bytes of leaf K). Runs until stdin closes.
"""
import argparse
import email
import email.policy
import os
import socket
import warnings
import sys

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult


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
        # The envelope file last: a test waits for it.
        with open(base + ".env.tmp", "w") as f:
            f.write(envelope.mail_from + "\n")
            for rcpt in envelope.rcpt_tos:
                f.write(rcpt + "\n")
        os.rename(base + ".env.tmp", base + ".env")
        return "250 Message accepted"


def main():
    warnings.filterwarnings("ignore")
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("--user", default="tester")
    parser.add_argument("--password", default="secret")
    args = parser.parse_args()

    def authenticator(server, session, envelope, mechanism, auth_data):
        ok = (mechanism in ("LOGIN", "PLAIN")
              and auth_data.login == args.user.encode()
              and auth_data.password == args.password.encode())
        return AuthResult(success=ok, handled=False)

    port = free_port()
    controller = Controller(Recorder(args.folder), hostname="127.0.0.1", port=port,
                            authenticator=authenticator, auth_required=True,
                            auth_require_tls=False)
    controller.start()
    print("PORT %d" % port, flush=True)
    try:
        sys.stdin.read()
    finally:
        controller.stop()


if __name__ == "__main__":
    main()
