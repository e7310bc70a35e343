<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>LAN · <!--#echot device_name Router--></title>
<link rel="icon" href="/favicon.svg" type="image/svg+xml">
<link rel="stylesheet" href="/style.css">
<script src="/forms.js" defer></script>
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
  <a href="index.asp">Status</a>
  <p class="nav-group">Setup</p>
  <a href="wan.asp">Internet</a>
  <a href="lan.asp" aria-current="page">LAN and DHCP</a>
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
<h1>LAN and DHCP server</h1>
<p class="notice <!--#match REQUEST_METHOD POST shown-->" id="saved" role="status">Settings saved.</p>
<form class="settings" method="post" action="lan.asp" autocomplete="off">
<input type="hidden" name="action" value="lan">
<input type="hidden" name="html_response_page" value="lan.asp">
<div class="cards">
<section class="card">
  <h2>Router address</h2>
  <div class="fields">
    <label for="lan_ipaddr">IP address</label>
    <input type="text" id="lan_ipaddr" name="lan_ipaddr" value="<!--#echot lan_ipaddr-->" class="mono" spellcheck="false">
    <label for="lan_netmask">Subnet mask</label>
    <input type="text" id="lan_netmask" name="lan_netmask" value="<!--#echot lan_netmask-->" class="mono" spellcheck="false">
    <label for="lan_domain">Local domain name</label>
    <input type="text" id="lan_domain" name="lan_domain" value="<!--#echot lan_domain-->" spellcheck="false">
    <label for="dns_relay">DNS relay</label>
    <select id="dns_relay" name="dns_relay">
      <option value="<!--#echot dns_relay-->" label="<!--#echot dns_relay-->" selected hidden></option>
      <option value="1" <!--#match dns_relay 1 selected-->>On</option>
      <option value="0" <!--#match dns_relay 0 selected-->>Off</option>
    </select>
  </div>
</section>
<section class="card">
  <h2>DHCP server</h2>
  <div class="fields">
    <label for="lan_proto">DHCP server</label>
    <select id="lan_proto" name="lan_proto">
      <option value="<!--#echot lan_proto-->" label="<!--#echot lan_proto-->" selected hidden></option>
      <option value="dhcp" <!--#match lan_proto dhcp selected-->>On</option>
      <option value="static" <!--#match lan_proto static selected-->>Off</option>
    </select>
    <label for="dhcp_start">First address</label>
    <input type="text" id="dhcp_start" name="dhcp_start" value="<!--#echot dhcp_start-->" class="mono" spellcheck="false">
    <label for="dhcp_end">Last address</label>
    <input type="text" id="dhcp_end" name="dhcp_end" value="<!--#echot dhcp_end-->" class="mono" spellcheck="false">
    <label for="lan_lease">Lease time</label>
    <input type="text" id="lan_lease" name="lan_lease" value="<!--#echot lan_lease-->" inputmode="numeric" spellcheck="false">
    <p class="hint">seconds</p>
  </div>
</section>
<section class="card wide">
  <details>
  <summary><h2>Reserved addresses</h2></summary>
  <p class="card-note">One reservation per slot, in the form the DHCP server reads; an empty slot is unused.</p>
  <div class="fields slots">
    <label for="dhcpd_reserve_00">1</label>
    <input type="text" id="dhcpd_reserve_00" name="dhcpd_reserve_00" value="<!--#echot dhcpd_reserve_00-->" class="mono" spellcheck="false">
    <label for="dhcpd_reserve_01">2</label>
    <input type="text" id="dhcpd_reserve_01" name="dhcpd_reserve_01" value="<!--#echot dhcpd_reserve_01-->" class="mono" spellcheck="false">
    <label for="dhcpd_reserve_02">3</label>
    <input type="text" id="dhcpd_reserve_02" name="dhcpd_reserve_02" value="<!--#echot dhcpd_reserve_02-->" class="mono" spellcheck="false">
    <label for="dhcpd_reserve_03">4</label>
    <input type="text" id="dhcpd_reserve_03" name="dhcpd_reserve_03" value="<!--#echot dhcpd_reserve_03-->" class="mono" spellcheck="false">
    <label for="dhcpd_reserve_04">5</label>
    <input type="text" id="dhcpd_reserve_04" name="dhcpd_reserve_04" value="<!--#echot dhcpd_reserve_04-->" class="mono" spellcheck="false">
    <label for="dhcpd_reserve_05">6</label>
    <input type="text" id="dhcpd_reserve_05" name="dhcpd_reserve_05" value="<!--#echot dhcpd_reserve_05-->" class="mono" spellcheck="false">
    <label for="dhcpd_reserve_06">7</label>
    <input type="text" id="dhcpd_reserve_06" name="dhcpd_reserve_06" value="<!--#echot dhcpd_reserve_06-->" class="mono" spellcheck="false">
    <label for="dhcpd_reserve_07">8</label>
    <input type="text" id="dhcpd_reserve_07" name="dhcpd_reserve_07" value="<!--#echot dhcpd_reserve_07-->" class="mono" spellcheck="false">
    <label for="dhcpd_reserve_08">9</label>
    <input type="text" id="dhcpd_reserve_08" name="dhcpd_reserve_08" value="<!--#echot dhcpd_reserve_08-->" class="mono" spellcheck="false">
    <label for="dhcpd_reserve_09">10</label>
    <input type="text" id="dhcpd_reserve_09" name="dhcpd_reserve_09" value="<!--#echot dhcpd_reserve_09-->" class="mono" spellcheck="false">
    <label for="dhcpd_reserve_10">11</label>
    <input type="text" id="dhcpd_reserve_10" name="dhcpd_reserve_10" value="<!--#echot dhcpd_reserve_10-->" class="mono" spellcheck="false">
    <label for="dhcpd_reserve_11">12</label>
    <input type="text" id="dhcpd_reserve_11" name="dhcpd_reserve_11" value="<!--#echot dhcpd_reserve_11-->" class="mono" spellcheck="false">
    <label for="dhcpd_reserve_12">13</label>
    <input type="text" id="dhcpd_reserve_12" name="dhcpd_reserve_12" value="<!--#echot dhcpd_reserve_12-->" class="mono" spellcheck="false">
    <label for="dhcpd_reserve_13">14</label>
    <input type="text" id="dhcpd_reserve_13" name="dhcpd_reserve_13" value="<!--#echot dhcpd_reserve_13-->" class="mono" spellcheck="false">
    <label for="dhcpd_reserve_14">15</label>
    <input type="text" id="dhcpd_reserve_14" name="dhcpd_reserve_14" value="<!--#echot dhcpd_reserve_14-->" class="mono" spellcheck="false">
    <label for="dhcpd_reserve_15">16</label>
    <input type="text" id="dhcpd_reserve_15" name="dhcpd_reserve_15" value="<!--#echot dhcpd_reserve_15-->" class="mono" spellcheck="false">
    <label for="dhcpd_reserve_16">17</label>
    <input type="text" id="dhcpd_reserve_16" name="dhcpd_reserve_16" value="<!--#echot dhcpd_reserve_16-->" class="mono" spellcheck="false">
    <label for="dhcpd_reserve_17">18</label>
    <input type="text" id="dhcpd_reserve_17" name="dhcpd_reserve_17" value="<!--#echot dhcpd_reserve_17-->" class="mono" spellcheck="false">
    <label for="dhcpd_reserve_18">19</label>
    <input type="text" id="dhcpd_reserve_18" name="dhcpd_reserve_18" value="<!--#echot dhcpd_reserve_18-->" class="mono" spellcheck="false">
    <label for="dhcpd_reserve_19">20</label>
    <input type="text" id="dhcpd_reserve_19" name="dhcpd_reserve_19" value="<!--#echot dhcpd_reserve_19-->" class="mono" spellcheck="false">
    <label for="dhcpd_reserve_20">21</label>
    <input type="text" id="dhcpd_reserve_20" name="dhcpd_reserve_20" value="<!--#echot dhcpd_reserve_20-->" class="mono" spellcheck="false">
    <label for="dhcpd_reserve_21">22</label>
    <input type="text" id="dhcpd_reserve_21" name="dhcpd_reserve_21" value="<!--#echot dhcpd_reserve_21-->" class="mono" spellcheck="false">
    <label for="dhcpd_reserve_22">23</label>
    <input type="text" id="dhcpd_reserve_22" name="dhcpd_reserve_22" value="<!--#echot dhcpd_reserve_22-->" class="mono" spellcheck="false">
    <label for="dhcpd_reserve_23">24</label>
    <input type="text" id="dhcpd_reserve_23" name="dhcpd_reserve_23" value="<!--#echot dhcpd_reserve_23-->" class="mono" spellcheck="false">
    <label for="dhcpd_reserve_24">25</label>
    <input type="text" id="dhcpd_reserve_24" name="dhcpd_reserve_24" value="<!--#echot dhcpd_reserve_24-->" class="mono" spellcheck="false">
    <label for="dhcpd_reserve_25">26</label>
    <input type="text" id="dhcpd_reserve_25" name="dhcpd_reserve_25" value="<!--#echot dhcpd_reserve_25-->" class="mono" spellcheck="false">
    <label for="dhcpd_reserve_26">27</label>
    <input type="text" id="dhcpd_reserve_26" name="dhcpd_reserve_26" value="<!--#echot dhcpd_reserve_26-->" class="mono" spellcheck="false">
    <label for="dhcpd_reserve_27">28</label>
    <input type="text" id="dhcpd_reserve_27" name="dhcpd_reserve_27" value="<!--#echot dhcpd_reserve_27-->" class="mono" spellcheck="false">
    <label for="dhcpd_reserve_28">29</label>
    <input type="text" id="dhcpd_reserve_28" name="dhcpd_reserve_28" value="<!--#echot dhcpd_reserve_28-->" class="mono" spellcheck="false">
    <label for="dhcpd_reserve_29">30</label>
    <input type="text" id="dhcpd_reserve_29" name="dhcpd_reserve_29" value="<!--#echot dhcpd_reserve_29-->" class="mono" spellcheck="false">
    <label for="dhcpd_reserve_30">31</label>
    <input type="text" id="dhcpd_reserve_30" name="dhcpd_reserve_30" value="<!--#echot dhcpd_reserve_30-->" class="mono" spellcheck="false">
    <label for="dhcpd_reserve_31">32</label>
    <input type="text" id="dhcpd_reserve_31" name="dhcpd_reserve_31" value="<!--#echot dhcpd_reserve_31-->" class="mono" spellcheck="false">
    <label for="dhcpd_reserve_32">33</label>
    <input type="text" id="dhcpd_reserve_32" name="dhcpd_reserve_32" value="<!--#echot dhcpd_reserve_32-->" class="mono" spellcheck="false">
    <label for="dhcpd_reserve_33">34</label>
    <input type="text" id="dhcpd_reserve_33" name="dhcpd_reserve_33" value="<!--#echot dhcpd_reserve_33-->" class="mono" spellcheck="false">
    <label for="dhcpd_reserve_34">35</label>
    <input type="text" id="dhcpd_reserve_34" name="dhcpd_reserve_34" value="<!--#echot dhcpd_reserve_34-->" class="mono" spellcheck="false">
    <label for="dhcpd_reserve_35">36</label>
    <input type="text" id="dhcpd_reserve_35" name="dhcpd_reserve_35" value="<!--#echot dhcpd_reserve_35-->" class="mono" spellcheck="false">
    <label for="dhcpd_reserve_36">37</label>
    <input type="text" id="dhcpd_reserve_36" name="dhcpd_reserve_36" value="<!--#echot dhcpd_reserve_36-->" class="mono" spellcheck="false">
    <label for="dhcpd_reserve_37">38</label>
    <input type="text" id="dhcpd_reserve_37" name="dhcpd_reserve_37" value="<!--#echot dhcpd_reserve_37-->" class="mono" spellcheck="false">
    <label for="dhcpd_reserve_38">39</label>
    <input type="text" id="dhcpd_reserve_38" name="dhcpd_reserve_38" value="<!--#echot dhcpd_reserve_38-->" class="mono" spellcheck="false">
    <label for="dhcpd_reserve_39">40</label>
    <input type="text" id="dhcpd_reserve_39" name="dhcpd_reserve_39" value="<!--#echot dhcpd_reserve_39-->" class="mono" spellcheck="false">
    <label for="dhcpd_reserve_40">41</label>
    <input type="text" id="dhcpd_reserve_40" name="dhcpd_reserve_40" value="<!--#echot dhcpd_reserve_40-->" class="mono" spellcheck="false">
    <label for="dhcpd_reserve_41">42</label>
    <input type="text" id="dhcpd_reserve_41" name="dhcpd_reserve_41" value="<!--#echot dhcpd_reserve_41-->" class="mono" spellcheck="false">
    <label for="dhcpd_reserve_42">43</label>
    <input type="text" id="dhcpd_reserve_42" name="dhcpd_reserve_42" value="<!--#echot dhcpd_reserve_42-->" class="mono" spellcheck="false">
    <label for="dhcpd_reserve_43">44</label>
    <input type="text" id="dhcpd_reserve_43" name="dhcpd_reserve_43" value="<!--#echot dhcpd_reserve_43-->" class="mono" spellcheck="false">
    <label for="dhcpd_reserve_44">45</label>
    <input type="text" id="dhcpd_reserve_44" name="dhcpd_reserve_44" value="<!--#echot dhcpd_reserve_44-->" class="mono" spellcheck="false">
    <label for="dhcpd_reserve_45">46</label>
    <input type="text" id="dhcpd_reserve_45" name="dhcpd_reserve_45" value="<!--#echot dhcpd_reserve_45-->" class="mono" spellcheck="false">
    <label for="dhcpd_reserve_46">47</label>
    <input type="text" id="dhcpd_reserve_46" name="dhcpd_reserve_46" value="<!--#echot dhcpd_reserve_46-->" class="mono" spellcheck="false">
    <label for="dhcpd_reserve_47">48</label>
    <input type="text" id="dhcpd_reserve_47" name="dhcpd_reserve_47" value="<!--#echot dhcpd_reserve_47-->" class="mono" spellcheck="false">
    <label for="dhcpd_reserve_48">49</label>
    <input type="text" id="dhcpd_reserve_48" name="dhcpd_reserve_48" value="<!--#echot dhcpd_reserve_48-->" class="mono" spellcheck="false">
    <label for="dhcpd_reserve_49">50</label>
    <input type="text" id="dhcpd_reserve_49" name="dhcpd_reserve_49" value="<!--#echot dhcpd_reserve_49-->" class="mono" spellcheck="false">
  </div>
  </details>
</section>
</div>
<p class="form-note">Saving restarts the DHCP server, which forgets the addresses it has handed out.</p>
<div class="form-actions"><button class="button" type="submit">Save settings</button></div>
</form>
</main>
</div>
</body>
</html>
