<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Status · <!--#echot device_name Router--></title>
<link rel="icon" href="/favicon.svg" type="image/svg+xml">
<link rel="stylesheet" href="/style.css">
</head>
<body>
<header class="topbar">
  <div class="brand">
    <span class="logo" aria-hidden="true"></span>
    <span class="device" id="device-name"><!--#echot device_name Router--></span>
    <span class="model"><!--#echot model_name--></span>
  </div>
  <div class="topbar-info">Firmware <!--#echot firmware_version--></div>
</header>
<div class="layout">
<nav class="sidebar" aria-label="Sections">
  <a href="index.asp" aria-current="page">Status</a>
  <p class="nav-group">Setup</p>
  <a href="wan.asp">Internet</a>
  <a href="lan.asp">LAN and DHCP</a>
  <p class="nav-group">Advanced</p>
  <a href="adv_virtual.asp">Virtual servers</a>
  <a href="adv_portforward.asp">Port forwarding</a>
  <a href="adv_filters_mac.asp">MAC filter</a>
  <a href="adv_network.asp">Network options</a>
  <a href="adv_wlan_perform.asp">Wireless performance</a>
  <p class="nav-group">Tools</p>
  <a href="tools_admin.asp">Administrator</a>
  <a href="tools_ddns.asp">Dynamic DNS</a>
  <a href="tools_log.asp">Log settings</a>
</nav>
<main>
<h1>Status</h1>
<div class="cards">

<section class="card" id="device">
  <h2>Device</h2>
  <dl>
    <div><dt>Device name</dt><dd><!--#echot device_name--></dd></div>
    <div><dt>Model</dt><dd id="model"><!--#echot model_name--></dd></div>
    <div><dt>Firmware version</dt><dd id="firmware"><!--#echot firmware_version--></dd></div>
    <div><dt>Hardware version</dt><dd><!--#echot hardware_version--></dd></div>
    <div><dt>Time zone</dt><dd><!--#echot sel_time_zone--></dd></div>
  </dl>
</section>

<section class="card" id="lan">
  <h2>LAN</h2>
  <dl>
    <div><dt>IP address</dt><dd class="mono" id="lan-ipaddr"><!--#echo lan_ipaddr--></dd></div>
    <div><dt>Subnet mask</dt><dd class="mono"><!--#echo lan_netmask--></dd></div>
    <div><dt>MAC address</dt><dd class="mono"><!--#echo lan_hwaddr--></dd></div>
    <div><dt>DHCP server</dt><dd><span class="badge <!--#match lan_proto dhcp on--><!--#match lan_proto static off-->" id="dhcp-server"><!--#match lan_proto dhcp Enabled--><!--#match lan_proto static Disabled--></span></dd></div>
    <div><dt>DHCP address range</dt><dd class="mono"><!--#echo dhcp_start--> – <!--#echo dhcp_end--></dd></div>
    <div><dt>DHCP lease time</dt><dd><!--#echo lan_lease--> <span class="note">seconds</span></dd></div>
    <div><dt>Local domain</dt><dd><!--#echot lan_domain--></dd></div>
  </dl>
</section>

<section class="card" id="wan">
  <h2>Internet (WAN)</h2>
  <dl>
    <div><dt>Connection type</dt><dd id="wan-proto"><!--#match wan0_proto dhcpc Dynamic&#160;IP&#160;(DHCP)--><!--#match wan0_proto static Static&#160;IP--><!--#match wan0_proto pppoe PPPoE--><!--#match wan0_proto pptp PPTP--><!--#match wan0_proto l2tp L2TP--><!--#match wan0_proto rupppoe Russia&#160;PPPoE--><!--#match wan0_proto rupptp Russia&#160;PPTP--><!--#match wan0_proto bigpond BigPond--></dd></div>
    <div><dt>Host name</dt><dd><!--#echot wan0_hostname--></dd></div>
    <div><dt>MAC address</dt><dd class="mono"><!--#echo wan0_hwaddr--></dd></div>
    <div><dt>IP address</dt><dd class="mono" id="wan-ipaddr"><!--#echo wan0_ipaddr--></dd></div>
    <div><dt>Subnet mask</dt><dd class="mono"><!--#echo wan0_netmask--></dd></div>
    <div><dt>Default gateway</dt><dd class="mono"><!--#echo wan0_gateway--></dd></div>
    <div><dt>DNS servers</dt><dd class="mono"><!--#echot wan0_dns--></dd></div>
    <div><dt>MTU</dt><dd><!--#echo wan0_mtu--></dd></div>
    <div><dt>Received</dt><dd id="wan-rx"><!--#exec cgi /bin/get_trx wan rx--> <span class="note">bytes</span></dd></div>
    <div><dt>Sent</dt><dd id="wan-tx"><!--#exec cgi /bin/get_trx wan tx--> <span class="note">bytes</span></dd></div>
  </dl>
</section>

<section class="card" id="wireless">
  <h2>Wireless</h2>
  <dl>
    <div><dt>Radio</dt><dd><span class="badge <!--#choice wl0_radio off on-->" id="wl-radio"><!--#choice wl0_radio Off On--></span></dd></div>
    <div><dt>Network name (SSID)</dt><dd id="wl-ssid"><!--#echot wl0_ssid--></dd></div>
    <div><dt>Visibility</dt><dd><!--#choice wl0_closed Broadcast Hidden--></dd></div>
    <div><dt>Channel</dt><dd><!--#echo wl0_channel--> <span class="note"><!--#match wlan0_auto_channel_enable 1 (automatic)--></span></dd></div>
    <div><dt>WPA security</dt><dd id="wl-security"><!--#match wl0_akm psk WPA-Personal--><!--#match wl0_akm psk2 WPA2-Personal--><!--#match wl0_akm wpa WPA-Enterprise--><!--#match wl0_akm wpa2 WPA2-Enterprise--></dd></div>
    <div><dt>WEP</dt><dd id="wl-wep"><!--#match wl0_wep enabled On--><!--#match wl0_wep disabled Off--></dd></div>
  </dl>
</section>

</div>
</main>
</div>
</body>
</html>
