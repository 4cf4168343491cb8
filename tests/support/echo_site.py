#!/usr/bin/env python3
"""Plays the public IP-echo site on 127.0.0.1 for the end-to-end tests: its start page
names the framed page in an iframe, and the framed page shows an address and a location
in GBK. Each request is logged with the time its answer was sent, its path, its Host and
its Referer."""
import argparse
import http.server
import time

parser = argparse.ArgumentParser()
parser.add_argument("--port", type=int, default=80)
parser.add_argument("--log", required=True)
parser.add_argument("--address", default="203.0.113.7")
parser.add_argument("--location", default="测试地址")
parser.add_argument("--delay", type=float, default=0.0, help="seconds before the start page is answered")
args = parser.parse_args()

FRAMED_PATH = "/framed/address.html"


class EchoSite(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.0"

    def do_GET(self):
        if self.path == "/":
            time.sleep(args.delay)
            body = ('<html><body><iframe src="http://%s%s" rel="nofollow" width="100%%"></iframe></body></html>'
                    % (self.headers.get("Host", ""), FRAMED_PATH)).encode("ascii")
        elif self.path == FRAMED_PATH:
            body = ("<html><body><center>您的IP是：[%s] 来自：%s</center></body></html>"
                    % (args.address, args.location)).encode("gbk")
        else:
            body = b"not here"
        self.send_response(200 if body != b"not here" else 404)
        self.send_header("Content-Type", "text/html")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)
        with open(args.log, "a") as log:
            log.write("%.3f %s %s %s\n" % (time.time(), self.path, self.headers.get("Host", ""),
                                            self.headers.get("Referer", "")))

    def log_message(self, *_):
        pass


server = http.server.HTTPServer(("127.0.0.1", args.port), EchoSite)
with open(args.log, "a") as log:
    log.write("ready\n")
server.serve_forever()
