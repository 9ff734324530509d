<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AboutDialog</name>
    <message>
        <source>版本 %1，%2 构建</source>
        <translation>Version %1, built %2</translation>
    </message>
</context>
<context>
    <name>AdvancedDialog</name>
    <message>
        <source>切换尾桨感度</source>
        <translation>Switch tail gain</translation>
    </message>
    <message>
        <source>切换条件</source>
        <translation>Switch condition</translation>
    </message>
    <message>
        <source>条件1</source>
        <translation>Condition 1</translation>
    </message>
    <message>
        <source>条件2</source>
        <translation>Condition 2</translation>
    </message>
    <message>
        <source>转速标定开启</source>
        <translation>RPM calibration on</translation>
    </message>
    <message>
        <source>定速开启</source>
        <translation>Governor on</translation>
    </message>
    <message>
        <source>VELM尚未连接！更改不会发送到陀螺仪。</source>
        <translation>VELM is not connected! Changes do not reach the gyro.</translation>
    </message>
    <message>
        <source>范围：%1 到 %2</source>
        <translation>Range: %1 to %2</translation>
    </message>
</context>
<context>
    <name>BackupGuard</name>
    <message>
        <source>VELM当前设置的备份无法保存到%1（%2）。

不备份也继续吗？选择“否”则不发送任何数据。</source>
        <translation>The backup of the VELM&apos;s present settings could not be saved to %1 (%2).

Go on without a backup? Choose “No” and nothing is sent.</translation>
    </message>
</context>
<context>
    <name>ChangesDialog</name>
    <message>
        <source>要更改的设置</source>
        <translation>Settings to change</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>VELM中的值</source>
        <translation>In the VELM</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DataExchange</name>
    <message>
        <source>请键入一个整数。</source>
        <translation>Please enter an integer.</translation>
    </message>
    <message>
        <source>“请填入一个在%1和%2之间的整数。”</source>
        <translation>Please enter an integer between %1 and %2.</translation>
    </message>
    <message>
        <source>%1：请键入一个整数。</source>
        <translation>%1: enter a whole number.</translation>
    </message>
    <message>
        <source>%1：请填入一个在%2和%3之间的整数。</source>
        <translation>%1: enter a whole number between %2 and %3.</translation>
    </message>
</context>
<context>
    <name>DialogTemplate</name>
    <message>
        <source>VELM调试软件4.0版</source>
        <translation>VELM Setup Software 4.0</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>关于VELM4.0</source>
        <translation>About VELM4.0</translation>
    </message>
    <message>
        <source>主旋翼</source>
        <translation>Main rotor</translation>
    </message>
    <message>
        <source>滚转感度P</source>
        <translation>Roll gain P</translation>
    </message>
    <message>
        <source>滚转感度I</source>
        <translation>Roll gain I</translation>
    </message>
    <message>
        <source>滚转感度D</source>
        <translation>Roll gain D</translation>
    </message>
    <message>
        <source>加速性能</source>
        <translation>Acceleration</translation>
    </message>
    <message>
        <source>刹车性能</source>
        <translation>Braking</translation>
    </message>
    <message>
        <source>暴力系数</source>
        <translation>Aggressiveness</translation>
    </message>
    <message>
        <source>俯仰感度P</source>
        <translation>Pitch gain P</translation>
    </message>
    <message>
        <source>俯仰感度I</source>
        <translation>Pitch gain I</translation>
    </message>
    <message>
        <source>俯仰感度D</source>
        <translation>Pitch gain D</translation>
    </message>
    <message>
        <source>摇杆死区</source>
        <translation>Stick dead band</translation>
    </message>
    <message>
        <source>主旋翼摇杆死区</source>
        <translation>Main rotor stick dead band</translation>
    </message>
    <message>
        <source>传感器死区</source>
        <translation>Sensor dead band</translation>
    </message>
    <message>
        <source>主旋翼传感器死区</source>
        <translation>Main rotor sensor dead band</translation>
    </message>
    <message>
        <source>尾旋翼</source>
        <translation>Tail rotor</translation>
    </message>
    <message>
        <source>尾旋翼感度P</source>
        <translation>Tail gain P</translation>
    </message>
    <message>
        <source>尾旋翼感度I</source>
        <translation>Tail gain I</translation>
    </message>
    <message>
        <source>尾旋翼感度D(刹车)</source>
        <translation>Tail gain D (stop)</translation>
    </message>
    <message>
        <source>方向摇杆死区</source>
        <translation>Rudder dead band</translation>
    </message>
    <message>
        <source>尾旋翼传感器死区</source>
        <translation>Tail rotor sensor dead band</translation>
    </message>
    <message>
        <source>左自旋加速性</source>
        <translation>Left spin accel.</translation>
    </message>
    <message>
        <source>右自旋加速性</source>
        <translation>Right spin accel.</translation>
    </message>
    <message>
        <source>左自旋刹车速度</source>
        <translation>Left spin stop</translation>
    </message>
    <message>
        <source>右自旋刹车速度</source>
        <translation>Right spin stop</translation>
    </message>
    <message>
        <source>总距摇杆对尾桨补偿</source>
        <translation>Collective to tail comp.</translation>
    </message>
    <message>
        <source>副翼和升降摇杆</source>
        <translation>Aileron/elevator</translation>
    </message>
    <message>
        <source>对尾桨补偿</source>
        <translation>to tail comp.</translation>
    </message>
    <message>
        <source>副翼和升降摇杆对尾桨补偿</source>
        <translation>Aileron/elevator to tail compensation</translation>
    </message>
    <message>
        <source>AUX通道功能</source>
        <translation>AUX function</translation>
    </message>
    <message>
        <source>条件</source>
        <translation>Condition</translation>
    </message>
    <message>
        <source>AUX通道功能说明</source>
        <translation>About the AUX function</translation>
    </message>
    <message>
        <source>条件说明</source>
        <translation>About conditions</translation>
    </message>
    <message>
        <source>重设总距补偿零点 </source>
        <translation>Reset coll. comp. zero </translation>
    </message>
    <message>
        <source>总距补偿零点</source>
        <translation>Collective comp. zero</translation>
    </message>
    <message>
        <source>重设零点</source>
        <translation>Reset zero</translation>
    </message>
    <message>
        <source>定速设置</source>
        <translation>Governor</translation>
    </message>
    <message>
        <source>定速关闭</source>
        <translation>Governor off</translation>
    </message>
    <message>
        <source>转速标定开启</source>
        <translation>RPM calibration on</translation>
    </message>
    <message>
        <source>重置</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>定速参数重置</source>
        <translation>Reset governor settings</translation>
    </message>
    <message>
        <source>定速总感度</source>
        <translation>Governor gain</translation>
    </message>
    <message>
        <source>感度P</source>
        <translation>Gain P</translation>
    </message>
    <message>
        <source>定速感度P</source>
        <translation>Governor gain P</translation>
    </message>
    <message>
        <source>感度I</source>
        <translation>Gain I</translation>
    </message>
    <message>
        <source>定速感度I</source>
        <translation>Governor gain I</translation>
    </message>
    <message>
        <source>总距补偿</source>
        <translation>Collective comp.</translation>
    </message>
    <message>
        <source>定速总距补偿</source>
        <translation>Governor collective compensation</translation>
    </message>
    <message>
        <source>副翼和升降补偿</source>
        <translation>Ail./ele. comp.</translation>
    </message>
    <message>
        <source>定速副翼和升降补偿</source>
        <translation>Governor aileron/elevator compensation</translation>
    </message>
    <message>
        <source>感度D</source>
        <translation>Gain D</translation>
    </message>
    <message>
        <source>定速感度D</source>
        <translation>Governor gain D</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>电机类型</source>
        <translation>Motor type</translation>
    </message>
    <message>
        <source>最大油门</source>
        <translation>Max throttle</translation>
    </message>
    <message>
        <source>怠速油门</source>
        <translation>Idle throttle</translation>
    </message>
    <message>
        <source>转速补偿3</source>
        <translation>RPM compensation 3</translation>
    </message>
    <message>
        <source>最小油门</source>
        <translation>Min throttle</translation>
    </message>
    <message>
        <source>高级界面</source>
        <translation>Advanced settings</translation>
    </message>
    <message>
        <source>相当于滚转的角速率反馈系数，<byte value="xd"/>
尽量调大此系数；<byte value="xd"/>
如果飞行时出现滚转快速抖动，<byte value="xd"/>
则减小此系数，<byte value="xd"/>
或者减小滚转的总感度。</source>
        <translation>Roll rate feedback.
Set it as high as you can;
if the roll oscillates fast in flight,
lower it
or lower the roll gain.</translation>
    </message>
    <message>
        <source>相当于滚转角度反馈系数，<byte value="xd"/>
增加此系数可以增强直升机的<byte value="xd"/>
滚转稳定性和滚转动作的连贯性；<byte value="xd"/>
如果飞行时滚转方向出现慢速摆动现象，<byte value="xd"/>
则减小此系数。</source>
        <translation>Roll angle feedback.
Raising it makes the roll
steadier and smoother;
if the roll wobbles slowly in flight,
lower it.</translation>
    </message>
    <message>
        <source>相当于滚转停止感度系数，<byte value="xd"/>
增加此系数可以增强滚转<byte value="xd"/>
停止时的刹车效果。</source>
        <translation>Roll stop gain.
Raising it brakes the roll
harder when it stops.</translation>
    </message>
    <message>
        <source>相当于俯仰的角速率反馈系数，<byte value="xd"/>
尽量调大此系数；<byte value="xd"/>
如果飞行时出现俯仰快速抖动，<byte value="xd"/>
则减小此系数，<byte value="xd"/>
或者减小俯仰的总感度。</source>
        <translation>Pitch rate feedback.
Set it as high as you can;
if the pitch oscillates fast in flight,
lower it
or lower the pitch gain.</translation>
    </message>
    <message>
        <source>相当于俯仰角度反馈系数，<byte value="xd"/>
增加此系数可以增强直升机的<byte value="xd"/>
俯仰稳定性和俯仰动作的连贯性；<byte value="xd"/>
如果飞行时俯仰方向出现慢速摆动现象，<byte value="xd"/>
则减小此系数。</source>
        <translation>Pitch angle feedback.
Raising it makes the pitch
steadier and smoother;
if the pitch wobbles slowly in flight,
lower it.</translation>
    </message>
    <message>
        <source>相当于俯仰停止感度系数，<byte value="xd"/>
增加此系数可以增强俯仰<byte value="xd"/>
停止时的刹车效果。</source>
        <translation>Pitch stop gain.
Raising it brakes the pitch
harder when it stops.</translation>
    </message>
    <message>
        <source>相当于旋转的角速率反馈系数，<byte value="xd"/>
尽量调大此系数；<byte value="xd"/>
如果飞行时出现快速抖动，<byte value="xd"/>
则减小此系数，<byte value="xd"/>
或者减小尾旋翼的总感度。</source>
        <translation>Yaw rate feedback.
Set it as high as you can;
if the tail oscillates fast in flight,
lower it
or lower the tail gain.</translation>
    </message>
    <message>
        <source>相当于锁尾感度系数，<byte value="xd"/>
增加此系数可以增强锁尾效果；<byte value="xd"/>
如果飞行时出现金鱼尾等慢速摆动现象，<byte value="xd"/>
或者自旋停止时出现严重回弹，<byte value="xd"/>
则减小此系数。</source>
        <translation>Heading hold gain.
Raising it holds the tail harder;
if the tail wags slowly in flight
or bounces back hard after a pirouette,
lower it.</translation>
    </message>
    <message>
        <source>相当于停止感度系数，<byte value="xd"/>
增加此系数可以增强刹车效果；<byte value="xd"/>
如果自旋停止时尾桨快速抖动，<byte value="xd"/>
则减小此系数。</source>
        <translation>Stop gain.
Raising it brakes the tail harder;
if the tail shakes fast when a pirouette stops,
lower it.</translation>
    </message>
    <message>
        <source>数值越大向左自旋时的加速越快</source>
        <translation>The higher, the faster a left pirouette speeds up</translation>
    </message>
    <message>
        <source>数值越大向右自旋时的加速越快</source>
        <translation>The higher, the faster a right pirouette speeds up</translation>
    </message>
    <message>
        <source>数值越大向左自旋停止时的减速越快</source>
        <translation>The higher, the faster a left pirouette stops</translation>
    </message>
    <message>
        <source>数值越大向右自旋停止时的减速越快</source>
        <translation>The higher, the faster a right pirouette stops</translation>
    </message>
    <message>
        <source>方向舵摇杆在中立点附近的小范围内移动时，<byte value="xd"/>
陀螺仪对方向舵摇杆的信号没有响应</source>
        <translation>While the rudder stick moves within this range
around centre, the gyro ignores it</translation>
    </message>
    <message>
        <source>在直升机震动比较小时，<byte value="xd"/>
尽量使用小的传感器死区值</source>
        <translation>When the helicopter vibrates little,
keep the sensor dead band small</translation>
    </message>
    <message>
        <source>快速改变总螺距时，<byte value="xd"/>
开启此功能可以显著提高锁尾效果；<byte value="xd"/>
增大参数绝对值可以增强补偿效果；<byte value="xd"/>
改变参数的正负号可以改变补偿方向。</source>
        <translation>Holds the tail much better
during fast collective changes;
a larger value compensates more;
the sign sets the direction.</translation>
    </message>
    <message>
        <source>快速移动升降和副翼摇杆时，<byte value="xd"/>
开启此功能可以显著提高锁尾效果；<byte value="xd"/>
增大参数绝对值可以增强补偿效果；<byte value="xd"/>
改变参数的正负号可以改变补偿方向</source>
        <translation>Holds the tail much better
during fast aileron and elevator moves;
a larger value compensates more;
the sign sets the direction</translation>
    </message>
    <message>
        <source>操纵副翼和升降舵摇杆时<byte value="xd"/>
直升机滚转和俯仰转动的加速性能，<byte value="xd"/>
数值越大加速越快</source>
        <translation>How fast roll and pitch speed up
when you move the aileron and elevator sticks;
the higher, the faster</translation>
    </message>
    <message>
        <source>操纵副翼和升降舵摇杆时<byte value="xd"/>
直升机停止转动的减速性能，<byte value="xd"/>
数值越大减速越快</source>
        <translation>How fast roll and pitch stop
when you release the aileron and elevator sticks;
the higher, the faster</translation>
    </message>
    <message>
        <source>副翼和升降舵摇杆<byte value="xd"/>
在中立点附近的小范围内移动时，<byte value="xd"/>
陀螺仪对摇杆的信号没有响应</source>
        <translation>While the aileron and elevator sticks move
within this range around centre,
the gyro ignores them</translation>
    </message>
    <message>
        <source>使用遥控器AUX通道来切换尾桨感度，<byte value="xd"/>
此时和普通单轴陀螺仪的用法相同；<byte value="xd"/>
也可以使用AUX通道来切换VELM内的2组参数（条件1和条件2），<byte value="xd"/>
此时VELM一直处于锁尾状态</source>
        <translation>The AUX channel switches the tail gain,
as on an ordinary tail gyro;
or it switches between VELM&apos;s two sets of settings (condition 1 and 2),
with the tail always in heading hold</translation>
    </message>
    <message>
        <source>当AUX通道功能选择为切换尾桨感度时，<byte value="xd"/>
可以手动切换VELM内的2组参数（条件1和条件2），<byte value="xd"/>
这2组参数只包括影响VELM性能的参数，<byte value="xd"/>
不包括调机参数</source>
        <translation>When the AUX channel switches the tail gain,
choose VELM&apos;s set of settings (condition 1 or 2) here;
the two sets hold the flight settings only,
not the setup</translation>
    </message>
    <message>
        <source>增加此项可以提高定速效果，过大会导致转速高频抖动</source>
        <translation>Raising it holds the head speed better; too high makes the speed oscillate fast</translation>
    </message>
    <message>
        <source>增加此项可以提高定速效果，过大会导致转速低频抖动</source>
        <translation>Raising it holds the head speed better; too high makes the speed oscillate slowly</translation>
    </message>
    <message>
        <source>增加此项可以增强副翼和升降摇杆的响应速度，<byte value="xd"/>
过大会导致操纵摇杆时主旋翼抖动</source>
        <translation>Raising it makes aileron and elevator respond faster;
too high makes the main rotor shake on stick moves</translation>
    </message>
    <message>
        <source>快速改变总螺距时，可以提高定速效果，<byte value="xd"/>
但是参数过大反而会干扰定速</source>
        <translation>Holds the head speed better during fast collective changes;
too high a value upsets the governor</translation>
    </message>
    <message>
        <source>快速移动副翼和升降摇杆时，可以提高定速效果，<byte value="xd"/>
但是参数过大反而会干扰定速</source>
        <translation>Holds the head speed better during fast aileron and elevator moves;
too high a value upsets the governor</translation>
    </message>
    <message>
        <source>舵机1(正)</source>
        <translation>Servo 1 (nor)</translation>
    </message>
    <message>
        <source>舵机1(反)</source>
        <translation>Servo 1 (rev)</translation>
    </message>
    <message>
        <source>舵机2(正)</source>
        <translation>Servo 2 (nor)</translation>
    </message>
    <message>
        <source>舵机2(反)</source>
        <translation>Servo 2 (rev)</translation>
    </message>
    <message>
        <source>舵机3(正)</source>
        <translation>Servo 3 (nor)</translation>
    </message>
    <message>
        <source>舵机3(反)</source>
        <translation>Servo 3 (rev)</translation>
    </message>
    <message>
        <source>舵机4(正)</source>
        <translation>Servo 4 (nor)</translation>
    </message>
    <message>
        <source>舵机4(反)</source>
        <translation>Servo 4 (rev)</translation>
    </message>
    <message>
        <source>滚转(正)</source>
        <translation>Roll (nor)</translation>
    </message>
    <message>
        <source>滚转(反)</source>
        <translation>Roll (rev)</translation>
    </message>
    <message>
        <source>俯仰(正)</source>
        <translation>Pitch (nor)</translation>
    </message>
    <message>
        <source>俯仰(反)</source>
        <translation>Pitch (rev)</translation>
    </message>
    <message>
        <source>偏航(正)</source>
        <translation>Yaw (nor)</translation>
    </message>
    <message>
        <source>偏航(反)</source>
        <translation>Yaw (rev)</translation>
    </message>
    <message>
        <source>十字型四旋翼</source>
        <translation>Quad +</translation>
    </message>
    <message>
        <source>X型四旋翼</source>
        <translation>Quad X</translation>
    </message>
    <message>
        <source>常规布局飞机</source>
        <translation>Aeroplane</translation>
    </message>
    <message>
        <source>三角翼飞机</source>
        <translation>Delta wing</translation>
    </message>
    <message>
        <source>舵机方向</source>
        <translation>Servo direction</translation>
    </message>
    <message>
        <source>修正方向</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>舵机微调</source>
        <translation>Servo trim</translation>
    </message>
    <message>
        <source>CH1 上</source>
        <translation>CH1 up</translation>
    </message>
    <message>
        <source>CH2 上</source>
        <translation>CH2 up</translation>
    </message>
    <message>
        <source>CH3 上</source>
        <translation>CH3 up</translation>
    </message>
    <message>
        <source>CH4 上</source>
        <translation>CH4 up</translation>
    </message>
    <message>
        <source>CH1 下</source>
        <translation>CH1 down</translation>
    </message>
    <message>
        <source>CH2 下</source>
        <translation>CH2 down</translation>
    </message>
    <message>
        <source>CH3 下</source>
        <translation>CH3 down</translation>
    </message>
    <message>
        <source>CH4 下</source>
        <translation>CH4 down</translation>
    </message>
    <message>
        <source>自旋优化</source>
        <translation>Pirouette</translation>
    </message>
    <message>
        <source>检查优化方向</source>
        <translation>Check direction</translation>
    </message>
    <message>
        <source>优化方向(正)</source>
        <translation>Optimization (nor)</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>四旋翼和固定翼配置</source>
        <translation>Multirotor and fixed wing</translation>
    </message>
    <message>
        <source>预设参数</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>滚转</source>
        <translation>Roll</translation>
    </message>
    <message>
        <source>俯仰</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <source>敏捷性</source>
        <translation>Agility</translation>
    </message>
    <message>
        <source>感度</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>左自旋速度</source>
        <translation>Left spin</translation>
    </message>
    <message>
        <source>右自旋速度</source>
        <translation>Right spin</translation>
    </message>
    <message>
        <source>连接</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>调机界面</source>
        <translation>Setup wizard</translation>
    </message>
    <message>
        <source>高级</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>全部重置</source>
        <translation>Reset all</translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation>Firmware upgrade</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>开始升级</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>固件版本:</source>
        <translation>Firmware:</translation>
    </message>
    <message>
        <source>软件版本:V4.0</source>
        <translation>Software: V4.0</translation>
    </message>
    <message>
        <source>最大滚转角速率，<byte value="xd"/>
增大此项则增加直升机的<byte value="xd"/>
最大滚转角速率</source>
        <translation>Maximum roll rate;
raise it for a faster
roll rate</translation>
    </message>
    <message>
        <source>最大俯仰角速率，<byte value="xd"/>
增大此项则增加直升机的<byte value="xd"/>
最大俯仰角速率</source>
        <translation>Maximum pitch rate;
raise it for a faster
pitch rate</translation>
    </message>
    <message>
        <source>滚转的总感度值，<byte value="xd"/>
尽量增加此系数；<byte value="xd"/>
如果飞行时出现滚转快速抖动，<byte value="xd"/>
则减小此系数</source>
        <translation>Overall roll gain;
set it as high as you can;
if the roll oscillates fast in flight,
lower it</translation>
    </message>
    <message>
        <source>俯仰的总感度值，<byte value="xd"/>
尽量增加此系数；<byte value="xd"/>
如果飞行时出现俯仰快速抖动，<byte value="xd"/>
则减小此系数</source>
        <translation>Overall pitch gain;
set it as high as you can;
if the pitch oscillates fast in flight,
lower it</translation>
    </message>
    <message>
        <source>尾桨的总感度值，<byte value="xd"/>
尽量增加此系数；<byte value="xd"/>
如果飞行时出现快速抖动，<byte value="xd"/>
则减小此系数</source>
        <translation>Overall tail gain;
set it as high as you can;
if the tail oscillates fast in flight,
lower it</translation>
    </message>
    <message>
        <source>1. 使用USB数据线连接VELM和电脑，点击&apos;连接&apos;按钮连接成功，或者手动选择端口。<byte value="xd"/>
2. 点击&apos;打开&apos;按钮，选择固件升级文件并打开。<byte value="xd"/>
3. 保持电脑、USB数据线和VELM的连接，VELM断电，按住&apos;SET&apos;按钮重新通电。<byte value="xd"/>
4. 通电后VELM红灯闪烁，点击&apos;开始升级&apos;按钮，升级后不会改变VELM的参数。<byte value="xd"/>
5. 确保升级文件适用于你的陀螺仪，否则会导致陀螺仪彻底损坏。<byte value="xd"/>
6. 如果升级失败，重复第3、4步。如果升级失败导致VELM无法正常工作，<byte value="xd"/>
      也可以手动选择端口后，从第2步开始升级操作。</source>
        <translation>1. Connect VELM to the computer with the USB cable and press &apos;Connect&apos;, or choose the port yourself.
2. Press &apos;Open&apos; and open the firmware file.
3. Keep the computer, the cable and VELM connected; power VELM off, hold &apos;SET&apos; and power it on again.
4. When VELM&apos;s red light flashes, press &apos;Start&apos;. The upgrade keeps VELM&apos;s settings.
5. Make sure the file is meant for your gyro, or the gyro will be ruined.
6. If the upgrade fails, repeat steps 3 and 4. If a failed upgrade leaves VELM not working,
      you can also choose the port yourself and start again from step 2.</translation>
    </message>
    <message>
        <source>使用初学者模式！</source>
        <translation>Using beginner mode!</translation>
    </message>
    <message>
        <source>使用F-3C模式！</source>
        <translation>Using F-3C mode!</translation>
    </message>
    <message>
        <source>使用温柔3D模式！</source>
        <translation>Using gentle 3D mode!</translation>
    </message>
    <message>
        <source>使用激烈3D模式！</source>
        <translation>Using hard 3D mode!</translation>
    </message>
    <message>
        <source>使用3D极限模式！</source>
        <translation>Using extreme 3D mode!</translation>
    </message>
    <message>
        <source>正向</source>
        <translation>Norm</translation>
    </message>
    <message>
        <source>反向</source>
        <translation>Rev</translation>
    </message>
    <message>
        <source>尾桨感度</source>
        <translation>Tail gain</translation>
    </message>
    <message>
        <source>条件1</source>
        <translation>Condition 1</translation>
    </message>
    <message>
        <source>非锁尾</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>条件2</source>
        <translation>Condition 2</translation>
    </message>
    <message>
        <source>锁尾</source>
        <translation>Hold</translation>
    </message>
    <message>
        <source>请确认使用安装方式一！</source>
        <translation>Please confirm mounting 1!</translation>
    </message>
    <message>
        <source>请确认使用安装方式二！</source>
        <translation>Please confirm mounting 2!</translation>
    </message>
    <message>
        <source>请确认使用安装方式三！</source>
        <translation>Please confirm mounting 3!</translation>
    </message>
    <message>
        <source>CH1(正向)</source>
        <translation>CH1 (normal)</translation>
    </message>
    <message>
        <source>CH1(反向)</source>
        <translation>CH1 (reversed)</translation>
    </message>
    <message>
        <source>CH2(正向)</source>
        <translation>CH2 (normal)</translation>
    </message>
    <message>
        <source>CH2(反向)</source>
        <translation>CH2 (reversed)</translation>
    </message>
    <message>
        <source>CH3(正向)</source>
        <translation>CH3 (normal)</translation>
    </message>
    <message>
        <source>CH3(反向)</source>
        <translation>CH3 (reversed)</translation>
    </message>
    <message>
        <source>斜盘类型：120CCPM模式</source>
        <translation>Swash type: 120° CCPM</translation>
    </message>
    <message>
        <source>斜盘类型：135CCPM模式</source>
        <translation>Swash type: 135° CCPM</translation>
    </message>
    <message>
        <source>斜盘类型：140CCPM模式</source>
        <translation>Swash type: 140° CCPM</translation>
    </message>
    <message>
        <source>斜盘类型：90CCPM模式</source>
        <translation>Swash type: 90° CCPM</translation>
    </message>
    <message>
        <source>斜盘类型：机械混合模式</source>
        <translation>Swash type: mechanical mixing</translation>
    </message>
    <message>
        <source>调机步骤</source>
        <translation>Setup steps</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>◆打开发射机，新建一个直升机模型，选择没有任何混控功能的倾斜盘模式(非CCPM模式，Futaba：H1；JR：1 servo NORM)。</source>
        <translation>◆Switch the transmitter on, create a new helicopter model and choose a swash mode without any mixing (not CCPM; Futaba: H1; JR: 1 servo NORM).</translation>
    </message>
    <message>
        <source>◆设置所有通道的微调值(Trim)和内部菜单的微调值(Sub-trim)为零，确保所有和倾斜盘、尾桨有关的混控功能处于关闭状态，螺距曲线先不要调整,保持为一条直线。</source>
        <translation>◆Set every channel&apos;s Trim and Sub-trim to zero, make sure every swash and tail mix is off, and leave the pitch curve a straight line for now.</translation>
    </message>
    <message>
        <source>◆下面以DX7和8FG为例列举相关的设置项的参考值</source>
        <translation>◆Reference settings for the DX7 and the 8FG:</translation>
    </message>
    <message>
        <source>接收机类型</source>
        <translation>Receiver</translation>
    </message>
    <message>
        <source>◆分别单独移动4个摇杆，显示器上应该只有相应一个通道的数值在变化，其余通道不变。</source>
        <translation>◆Move each of the 4 sticks on its own: only its own channel should change on the monitor.</translation>
    </message>
    <message>
        <source>◆调整发射机中4个通道的正反，使4个摇杆移动的方向和显示器上信号移动的方向相同。</source>
        <translation>◆Reverse channels on the transmitter until the monitor moves the way the 4 sticks do.</translation>
    </message>
    <message>
        <source>◆调整发射机中内部菜单的微调（Sub-trim），使摇杆回中时显示器上的4个通道信号为0。</source>
        <translation>◆Adjust the Sub-trims so that the 4 channels read 0 with the sticks centred.</translation>
    </message>
    <message>
        <source>◆分别移动4个通道的摇杆到正反极限位置，调整发射机相应通道的舵机行程功能，使信号值为100。</source>
        <translation>◆Move each stick to both ends and set the transmitter&apos;s travel (end point) so the value reads 100.</translation>
    </message>
    <message>
        <source>◆拨动发射机感度切换开关到锁尾模式，显示信号应该在锁尾模式一侧；拨动到非锁尾模式，显示信号应该在非锁尾模式一侧。</source>
        <translation>◆Flip the gain switch to heading hold: the signal should be on the Hold side; in rate mode, on the Rate side.</translation>
    </message>
    <message>
        <source>建议先设置发射机使显示器中的感度值为36左右。</source>
        <translation>Start with the transmitter set so the monitor shows a gain of about 36.</translation>
    </message>
    <message>
        <source>◆设置失控保护：在使用DSM2/DSMJ/DSMX卫星接收机时，移动油门摇杆到需要的油门和总距信号，点击&quot;设置失控保护&quot;按钮；如果不设置此项，默认的失控保护值为：关电机，总距回中；其余通道失控时自动回中。</source>
        <translation>◆Failsafe: with a DSM2/DSMJ/DSMX satellite receiver, put the throttle stick where you want throttle and collective, then press &quot;Set failsafe&quot;. Without it, failsafe stops the motor and centres the collective; the other channels centre.</translation>
    </message>
    <message>
        <source>设置失控保护</source>
        <translation>Set failsafe</translation>
    </message>
    <message>
        <source>油门</source>
        <translation>Throttle</translation>
    </message>
    <message>
        <source>总距</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <source>升降舵</source>
        <translation>Elevator</translation>
    </message>
    <message>
        <source>副翼</source>
        <translation>Aileron</translation>
    </message>
    <message>
        <source>方向舵</source>
        <translation>Rudder</translation>
    </message>
    <message>
        <source>油门值</source>
        <translation>Throttle value</translation>
    </message>
    <message>
        <source>总距值</source>
        <translation>Collective pitch value</translation>
    </message>
    <message>
        <source>升降舵值</source>
        <translation>Elevator value</translation>
    </message>
    <message>
        <source>副翼值</source>
        <translation>Aileron value</translation>
    </message>
    <message>
        <source>方向舵值</source>
        <translation>Rudder value</translation>
    </message>
    <message>
        <source>尾桨感度值</source>
        <translation>Tail gain value</translation>
    </message>
    <message>
        <source>左</source>
        <translation>L</translation>
    </message>
    <message>
        <source>右</source>
        <translation>R</translation>
    </message>
    <message>
        <source>推杆</source>
        <translation>Push</translation>
    </message>
    <message>
        <source>拉杆</source>
        <translation>Pull</translation>
    </message>
    <message>
        <source>上</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Dn</translation>
    </message>
    <message>
        <source>◆陀螺仪有三种安装方向。</source>
        <translation>◆The gyro can be mounted three ways.</translation>
    </message>
    <message>
        <source>◆按照需要的安装方位点击按钮，红色为被选中。</source>
        <translation>◆Press the button of your mounting; red is selected.</translation>
    </message>
    <message>
        <source>安装方式一</source>
        <translation>Mounting 1</translation>
    </message>
    <message>
        <source>安装方式二</source>
        <translation>Mounting 2</translation>
    </message>
    <message>
        <source>安装方式三</source>
        <translation>Mounting 3</translation>
    </message>
    <message>
        <source>◆请选择舵机类型，有以下六种类型</source>
        <translation>◆Choose the servo type, one of these six:</translation>
    </message>
    <message>
        <source>◆四旋翼构型请选择1或3。</source>
        <translation>◆Quadcopters: choose 1 or 3.</translation>
    </message>
    <message>
        <source>1：尾舵机与斜盘舵机均为1520µs模拟舵机</source>
        <translation>1: tail and swash servos both 1520µs analogue</translation>
    </message>
    <message>
        <source>2：尾舵机1520µs数字舵机，斜盘舵机1520µs模拟舵机</source>
        <translation>2: tail 1520µs digital, swash 1520µs analogue</translation>
    </message>
    <message>
        <source>3：尾舵机1520µs数字舵机，斜盘舵机1520µs数字舵机</source>
        <translation>3: tail 1520µs digital, swash 1520µs digital</translation>
    </message>
    <message>
        <source>4：尾舵机760µs数字舵机，斜盘舵机1520µs模拟舵机</source>
        <translation>4: tail 760µs digital, swash 1520µs analogue</translation>
    </message>
    <message>
        <source>5：尾舵机760µs数字舵机，斜盘舵机1520µs数字舵机</source>
        <translation>5: tail 760µs digital, swash 1520µs digital</translation>
    </message>
    <message>
        <source>6：尾舵机960µs数字舵机，斜盘舵机1520µs数字舵机</source>
        <translation>6: tail 960µs digital, swash 1520µs digital</translation>
    </message>
    <message>
        <source>◆请选择斜盘类型，红色按钮表示当前选中的斜盘类型。</source>
        <translation>◆Choose the swash type; the red button is the current one.</translation>
    </message>
    <message>
        <source>机头方向</source>
        <translation>Nose</translation>
    </message>
    <message>
        <source>机械混控斜盘</source>
        <translation>Mechanical</translation>
    </message>
    <message>
        <source>120度CCPM</source>
        <translation>120° CCPM</translation>
    </message>
    <message>
        <source>135度CCPM</source>
        <translation>135° CCPM</translation>
    </message>
    <message>
        <source>140度CCPM</source>
        <translation>140° CCPM</translation>
    </message>
    <message>
        <source>90度CCPM</source>
        <translation>90° CCPM</translation>
    </message>
    <message>
        <source>四旋翼和固定翼设置</source>
        <translation>Multirotor, fixed wing</translation>
    </message>
    <message>
        <source>斜盘类型：机械混控模式</source>
        <translation>Swash type: mechanical mixing</translation>
    </message>
    <message>
        <source>清零</source>
        <translation>Zero</translation>
    </message>
    <message>
        <source>总距 大步上</source>
        <translation>Pitch up ++</translation>
    </message>
    <message>
        <source>总距 上</source>
        <translation>Pitch up</translation>
    </message>
    <message>
        <source>总距 下</source>
        <translation>Pitch down</translation>
    </message>
    <message>
        <source>总距 大步下</source>
        <translation>Pitch down ++</translation>
    </message>
    <message>
        <source>升降 大步上</source>
        <translation>Elevator up ++</translation>
    </message>
    <message>
        <source>升降 上</source>
        <translation>Elevator up</translation>
    </message>
    <message>
        <source>升降 下</source>
        <translation>Elevator down</translation>
    </message>
    <message>
        <source>升降 大步下</source>
        <translation>Elevator down ++</translation>
    </message>
    <message>
        <source>副翼 大步左</source>
        <translation>Aileron left ++</translation>
    </message>
    <message>
        <source>副翼 左</source>
        <translation>Aileron left</translation>
    </message>
    <message>
        <source>副翼 右</source>
        <translation>Aileron right</translation>
    </message>
    <message>
        <source>副翼 大步右</source>
        <translation>Aileron right ++</translation>
    </message>
    <message>
        <source>◆移动副翼摇杆分别到左右极限位置，调整“副翼行程极限”的值使斜盘不会和主轴卡死，并留有一定的间隙。</source>
        <translation>◆Move the aileron stick to both ends and set the &quot;Aileron limit&quot; so the swash never binds on the main shaft, with some room left.</translation>
    </message>
    <message>
        <source>◆移动升降摇杆分别到前后极限位置，调整“升降舵行程极限”的值使斜盘不会和主轴卡死，并留有一定的间隙。</source>
        <translation>◆Move the elevator stick to both ends and set the &quot;Elevator limit&quot; so the swash never binds on the main shaft, with some room left.</translation>
    </message>
    <message>
        <source>副翼行程极限</source>
        <translation>Aileron limit</translation>
    </message>
    <message>
        <source>升降舵行程极限</source>
        <translation>Elevator limit</translation>
    </message>
    <message>
        <source>副翼行程极限值</source>
        <translation>Aileron limit value</translation>
    </message>
    <message>
        <source>升降舵行程极限值</source>
        <translation>Elevator limit value</translation>
    </message>
    <message>
        <source>◆控制总距最大正负角度和总距运动方向，如果需要改变运动方向，将总距系数调整为相反的符号。</source>
        <translation>◆Sets the most positive and negative collective pitch and its direction; to reverse the direction, change the sign.</translation>
    </message>
    <message>
        <source>总距系数</source>
        <translation>Collective</translation>
    </message>
    <message>
        <source>总距系数值</source>
        <translation>Collective value</translation>
    </message>
    <message>
        <source>测量</source>
        <translation>Measure</translation>
    </message>
    <message>
        <source>初始位置</source>
        <translation>Start position</translation>
    </message>
    <message>
        <source>◆移动方向舵摇杆，调整“尾桨舵机方向”，使尾桨变距方向和摇杆一致。</source>
        <translation>◆Move the rudder stick and set the &quot;Tail servo&quot; direction so the tail pitch follows the stick.</translation>
    </message>
    <message>
        <source>◆调整“尾桨中立点”的值，使尾舵机摇臂和尾桨连杆垂直，调整尾桨连杆的长度使尾桨螺距为8°左右。</source>
        <translation>◆Set the &quot;Tail centre&quot; so the servo arm is square to the tail pushrod; adjust the pushrod for about 8° of tail pitch.</translation>
    </message>
    <message>
        <source>◆移动方向舵摇杆到左右极限位置，调整“尾桨行程A”和“尾桨行程B”的值使尾桨变距滑块在不会顶死的情况下，能移动最大行程。</source>
        <translation>◆Move the rudder stick to both ends and set &quot;Tail travel A&quot; and &quot;B&quot; for the most travel of the pitch slider without binding.</translation>
    </message>
    <message>
        <source>尾桨舵机(正向)</source>
        <translation>Tail servo (normal)</translation>
    </message>
    <message>
        <source>尾桨中立点</source>
        <translation>Tail centre</translation>
    </message>
    <message>
        <source>尾桨行程A</source>
        <translation>Tail travel A</translation>
    </message>
    <message>
        <source>尾桨行程B</source>
        <translation>Tail travel B</translation>
    </message>
    <message>
        <source>尾桨中立点值</source>
        <translation>Tail centre value</translation>
    </message>
    <message>
        <source>尾桨行程A值</source>
        <translation>Tail travel A value</translation>
    </message>
    <message>
        <source>尾桨行程B值</source>
        <translation>Tail travel B value</translation>
    </message>
    <message>
        <source>升降</source>
        <translation>Elevator</translation>
    </message>
    <message>
        <source>尾桨</source>
        <translation>Tail</translation>
    </message>
    <message>
        <source>升降修正方向</source>
        <translation>Elevator correction</translation>
    </message>
    <message>
        <source>副翼修正方向</source>
        <translation>Aileron correction</translation>
    </message>
    <message>
        <source>尾桨修正方向</source>
        <translation>Tail correction</translation>
    </message>
    <message>
        <source>◆检查副翼修正方向</source>
        <translation>◆Check aileron</translation>
    </message>
    <message>
        <source>◆检查升降修正方向</source>
        <translation>◆Check elevator</translation>
    </message>
    <message>
        <source>◆检查尾桨修正方向</source>
        <translation>◆Check tail</translation>
    </message>
    <message>
        <source>优化方向(正向)</source>
        <translation>Direction (normal)</translation>
    </message>
    <message>
        <source>◆点击“检查优化方向”后，十字盘会倾斜一个角度。将十字盘作为指南针，认为其倾斜方向即为指向。</source>
        <translation>◆Press &quot;Check direction&quot;: the swash plate tilts. Take the swash as a compass that points where it tilts.</translation>
    </message>
    <message>
        <source>◆拿起直升机，绕主轴快速旋转90度，观察十字盘是否仍为原来的倾斜方向。</source>
        <translation>◆Lift the helicopter, turn it quickly 90° about the main shaft and see if the swash still tilts the same way.</translation>
    </message>
    <message>
        <source>◆若方向未变，则保持该优化方向设置。</source>
        <translation>◆If it still does, keep this setting.</translation>
    </message>
    <message>
        <source>◆若方向变反，则点击下方按钮，将优化方向反号。</source>
        <translation>◆If it turned the other way, press the button below to reverse it.</translation>
    </message>
    <message>
        <source>◆优化方向检查完成后，请点击“退出检查”按钮。</source>
        <translation>◆When you are done, press &quot;End check&quot;.</translation>
    </message>
    <message>
        <source>发射机</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>接收机</source>
        <translation>Receiver</translation>
    </message>
    <message>
        <source>信号监视</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>安装方向</source>
        <translation>Mounting</translation>
    </message>
    <message>
        <source>舵机类型</source>
        <translation>Servo type</translation>
    </message>
    <message>
        <source>斜盘类型</source>
        <translation>Swash type</translation>
    </message>
    <message>
        <source>斜盘舵机极限</source>
        <translation>Limits</translation>
    </message>
    <message>
        <source>尾桨设置</source>
        <translation>Tail</translation>
    </message>
    <message>
        <source>常规接收机</source>
        <translation>Standard receiver</translation>
    </message>
    <message>
        <source>◆进入发射机的FUNCTION菜单，定义发射机的各通道功能，依次为:</source>
        <translation>◆In the transmitter&apos;s FUNCTION menu, assign the channels in this order:</translation>
    </message>
    <message>
        <source>◆把S-Bus转接线的短端插入接收机的S-Bus插口，</source>
        <translation>◆Plug the short end of the S-Bus lead into the receiver&apos;s S-Bus port</translation>
    </message>
    <message>
        <source>长端插入VELM-S的RUD插口</source>
        <translation>and the long end into VELM-S&apos;s RUD port</translation>
    </message>
    <message>
        <source>DSM2 -1：发射机为DX 7等(可以使用VELM-S对频) </source>
        <translation>DSM2 -1: DX 7 and similar (VELM-S can bind) </translation>
    </message>
    <message>
        <source>DSM2 -2：发射机为DX 8、DSX9等 (建议使用6、7通道接收机对频)</source>
        <translation>DSM2 -2: DX 8, DSX9 and similar (bind with a 6 or 7 channel receiver)</translation>
    </message>
    <message>
        <source>DSM2 -3：发射机为DX 8、DSX9等 (建议使用9通道接收机对频)</source>
        <translation>DSM2 -3: DX 8, DSX9 and similar (bind with a 9 channel receiver)</translation>
    </message>
    <message>
        <source>DSM2 -4：发射机使用DM8、DM9高频头(建议使用6、7通道接收机对频)</source>
        <translation>DSM2 -4: DM8, DM9 modules (bind with a 6 or 7 channel receiver)</translation>
    </message>
    <message>
        <source>DSMJ：    发射机为DSMJ制式(可以使用VELM-S对频)</source>
        <translation>DSMJ:    DSMJ transmitters (VELM-S can bind)</translation>
    </message>
    <message>
        <source>DSMX-1：发射机为DX 8等11ms模式（建议使用配套接收机对频)</source>
        <translation>DSMX-1: DX 8 and similar, 11 ms (bind with its own receiver)</translation>
    </message>
    <message>
        <source>DSMX-2：发射机为DX 8等22ms模式（建议使用配套接收机对频)</source>
        <translation>DSMX-2: DX 8 and similar, 22 ms (bind with its own receiver)</translation>
    </message>
    <message>
        <source>如果使用VELM-S给DSM2/DSMJ卫星接收机和发射机对频，</source>
        <translation>To bind a DSM2/DSMJ satellite receiver through VELM-S,</translation>
    </message>
    <message>
        <source>把VELM-S标配的双头数据线插入VELM-S的PIT/ELE/AUX</source>
        <translation>plug the supplied twin lead into VELM-S&apos;s PIT/ELE/AUX</translation>
    </message>
    <message>
        <source>和AIL插口，把DSM2/DSMJ卫星接收机通过转接线插</source>
        <translation>and AIL ports and the satellite receiver, through its</translation>
    </message>
    <message>
        <source>入VELM-S的RUD插口，VELM-S通电后DSM2/DSMJ卫星接</source>
        <translation>adapter lead, into the RUD port. Once VELM-S is powered,</translation>
    </message>
    <message>
        <source>收机即进入对频模式，按照发射机的对频方法正确</source>
        <translation>the satellite enters bind mode: bind it the way</translation>
    </message>
    <message>
        <source>对频即可，对频成功后，移除PIT/ELE/AUX和AIL插</source>
        <translation>your transmitter does. After binding, unplug the lead</translation>
    </message>
    <message>
        <source>口的数据线。</source>
        <translation>from PIT/ELE/AUX and AIL.</translation>
    </message>
    <message>
        <source>VELM只有通过自检才能和电脑连接成功。<byte value="xd"/>
1.在&apos;驱动&apos;文件夹下选择并安装与电脑操作系统匹配的USB 数据线驱动程序。<byte value="xd"/>
2.打开发射机，给VELM和接收机通电，VELM的3颗灯同时闪烁后红灯或蓝灯常亮，初始化和自检完成。<byte value="xd"/>
3. 如果3颗灯保持全亮，表明VELM没有收到接收机信号或者接收机类型选择错误。<byte value="xd"/>
4. 如果初始化后黄灯闪烁，表明接收机类型选择错误，或者发射机设置错误；<byte value="xd"/>
    如果蓝灯闪烁，请重新通电并保持VELM静止。<byte value="xd"/>
5. 如果出现3和4的情况，按住VELM-S的SET键，可以跳过自检，重新和电脑连接选择接收机类型。</source>
        <translation>VELM connects only after it has passed its self-test.
1. Install the USB cable driver for your operating system from the &apos;Drivers&apos; folder.
2. Switch the transmitter on and power VELM and the receiver: the 3 lights flash together, then red or blue stays on: start-up and self-test are done.
3. If all 3 lights stay on, VELM gets no receiver signal or the wrong receiver type is chosen.
4. If yellow flashes after start-up, the receiver type or the transmitter setup is wrong;
    if blue flashes, power up again and keep VELM still.
5. In cases 3 and 4, hold SET on VELM-S to skip the self-test, connect again and choose the receiver type.</translation>
    </message>
    <message>
        <source>斜盘</source>
        <translation>Swash</translation>
    </message>
    <message>
        <source>周期变距</source>
        <translation>Cyclic</translation>
    </message>
    <message>
        <source>S-BUS通道</source>
        <translation>S-BUS channels</translation>
    </message>
    <message>
        <source>美国手</source>
        <translation>Mode 2</translation>
    </message>
    <message>
        <source>日本手</source>
        <translation>Mode 1</translation>
    </message>
    <message>
        <source>AILERON(副翼)</source>
        <translation>AILERON</translation>
    </message>
    <message>
        <source>ELEVAROR(升降舵)</source>
        <translation>ELEVATOR</translation>
    </message>
    <message>
        <source>THROTTLE(油门)</source>
        <translation>THROTTLE</translation>
    </message>
    <message>
        <source>RUDDER(方向舵)</source>
        <translation>RUDDER</translation>
    </message>
    <message>
        <source>GYRO(尾桨感度)</source>
        <translation>GYRO (tail gain)</translation>
    </message>
    <message>
        <source>PITCH(总螺距)</source>
        <translation>PITCH</translation>
    </message>
    <message>
        <source>VELM只有通过自检才能和电脑连接成功。<byte value="xd"/>
1.用USB数据线连接VELM和电脑，在&apos;端口&apos;列表中选择VELM的端口：<byte value="xd"/>
    通常是/dev/ttyUSB0或/dev/ttyACM0，即插上数据线后新出现的那一个。<byte value="xd"/>
    装了VELM软件包，常见的USB串口插上即可由当前登录的用户打开；<byte value="xd"/>
    其他串口须加入它的用户组，如执行 sudo adduser $USER dialout 后重新登录。<byte value="xd"/>
    连接失败时，状态栏会说明原因。<byte value="xd"/>
2.打开发射机，给VELM和接收机通电，VELM的3颗灯同时闪烁后红灯或蓝灯常亮，初始化和自检完成。<byte value="xd"/>
3. 如果3颗灯保持全亮，表明VELM没有收到接收机信号或者接收机类型选择错误。<byte value="xd"/>
4. 如果初始化后黄灯闪烁，表明接收机类型选择错误，或者发射机设置错误；<byte value="xd"/>
    如果蓝灯闪烁，请重新通电并保持VELM静止。<byte value="xd"/>
5. 如果出现3和4的情况，按住VELM-S的SET键，可以跳过自检，重新和电脑连接选择接收机类型。</source>
        <translation>VELM connects only after it has passed its self-test.
1. Connect VELM to the computer with the USB cable and choose its port in the &apos;Port&apos; list:
    usually /dev/ttyUSB0 or /dev/ttyACM0, the one that appears when you plug the cable in.
    With the VELM package installed, the user logged in opens the common USB adapters as they are plugged in;
    other ports need their group: for example run sudo adduser $USER dialout, then log in again.
    If connecting fails, the status bar says why.
2. Switch the transmitter on and power VELM and the receiver: the 3 lights flash together, then red or blue stays on: start-up and self-test are done.
3. If all 3 lights stay on, VELM gets no receiver signal or the wrong receiver type is chosen.
4. If yellow flashes after start-up, the receiver type or the transmitter setup is wrong;
    if blue flashes, power up again and keep VELM still.
5. In cases 3 and 4, hold SET on VELM-S to skip the self-test, connect again and choose the receiver type.</translation>
    </message>
    <message>
        <source>舵机微调 CH1</source>
        <translation>Servo trim CH1</translation>
    </message>
    <message>
        <source>舵机微调 CH2</source>
        <translation>Servo trim CH2</translation>
    </message>
    <message>
        <source>舵机微调 CH3</source>
        <translation>Servo trim CH3</translation>
    </message>
    <message>
        <source>舵机微调 CH4</source>
        <translation>Servo trim CH4</translation>
    </message>
</context>
<context>
    <name>ErrorTexts</name>
    <message>
        <source>未知错误</source>
        <translation>unknown error</translation>
    </message>
    <message>
        <source>没有访问权限</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>文件或设备不存在</source>
        <translation>no such file or device</translation>
    </message>
    <message>
        <source>设备不存在</source>
        <translation>no such device</translation>
    </message>
    <message>
        <source>设备正被其他程序使用</source>
        <translation>the device is in use by another program</translation>
    </message>
    <message>
        <source>输入/输出错误</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>不是串口设备</source>
        <translation>not a serial device</translation>
    </message>
    <message>
        <source>是一个文件夹</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>磁盘空间不足</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>只读的文件系统</source>
        <translation>read-only file system</translation>
    </message>
    <message>
        <source>符号链接太多</source>
        <translation>too many symbolic links</translation>
    </message>
    <message>
        <source>名称太长</source>
        <translation>name too long</translation>
    </message>
    <message>
        <source>参数无效</source>
        <translation>invalid argument</translation>
    </message>
    <message>
        <source>%1（错误%2）</source>
        <translation>%1 (error %2)</translation>
    </message>
    <message>
        <source>无法设置端口%1的通信参数（9600，8N1）：%2。</source>
        <translation>Cannot set the line of port %1 (9600, 8N1): %2.</translation>
    </message>
    <message>
        <source>无法设置端口%1：%2。</source>
        <translation>Cannot set up port %1: %2.</translation>
    </message>
    <message>
        <source>无法启动端口%1的接收线程：%2。</source>
        <translation>Cannot start the receiving thread of port %1: %2.</translation>
    </message>
    <message>
        <source>无法打开端口%1：%2。</source>
        <translation>Cannot open port %1: %2.</translation>
    </message>
    <message>
        <source>无法打开端口%1：端口正被其他程序使用，请先关闭该程序（如串口终端）。</source>
        <translation>Cannot open port %1: another program is using it; close that program first (a serial terminal, say).</translation>
    </message>
    <message>
        <source>无法打开端口%1：设备不存在。请检查USB数据线是否插好，然后重新选择端口。</source>
        <translation>Cannot open port %1: no such device. Check that the USB cable is plugged in, then choose the port again.</translation>
    </message>
    <message>
        <source>无法打开端口%1：这不是串口设备，请在端口列表中选择VELM的端口。</source>
        <translation>Cannot open port %1: it is not a serial device. Choose VELM&apos;s port in the port list.</translation>
    </message>
    <message>
        <source>未发送任何数据。</source>
        <translation>Nothing was sent.</translation>
    </message>
    <message>
        <source>升级文件%1是空的（0字节），不是固件。</source>
        <translation>The firmware file %1 is empty (0 bytes), not firmware. </translation>
    </message>
    <message>
        <source>请先打开升级文件！</source>
        <translation>Please open a firmware file first!</translation>
    </message>
    <message>
        <source>%1不是普通文件，不能作为升级文件。</source>
        <translation>%1 is not a regular file and cannot be a firmware file. </translation>
    </message>
    <message>
        <source>升级文件%1太大（超过%2 MiB），不是VELM的固件。</source>
        <translation>The firmware file %1 is too large (over %2 MiB) to be VELM firmware. </translation>
    </message>
    <message>
        <source>无法完整读取升级文件%1：%2。</source>
        <translation>Cannot read the whole firmware file %1: %2. </translation>
    </message>
    <message>
        <source>参数没有改变。</source>
        <translation>The settings are unchanged.</translation>
    </message>
    <message>
        <source>找不到配置文件%1。</source>
        <translation>Settings file %1 not found. </translation>
    </message>
    <message>
        <source>%1不是普通文件，不能作为配置文件读取。</source>
        <translation>%1 is not a regular file and cannot be read as a settings file. </translation>
    </message>
    <message>
        <source>%1太大（超过1 MiB），不是配置文件。</source>
        <translation>%1 is too large (over 1 MiB) to be a settings file. </translation>
    </message>
    <message>
        <source>%1不是配置文件：其中没有任何参数。</source>
        <translation>%1 is not a settings file: it holds no settings. </translation>
    </message>
    <message>
        <source>无法读取配置文件%1：%2。</source>
        <translation>Cannot read settings file %1: %2. </translation>
    </message>
    <message>
        <source>配置文件没有保存，原有文件保持不变。</source>
        <translation>The settings file was not saved; the existing file is unchanged.</translation>
    </message>
    <message>
        <source>%1不是普通文本文件（例如UTF-16编码），写入会损坏它。</source>
        <translation>%1 is not a plain text file (UTF-16, for example); writing would damage it. </translation>
    </message>
    <message>
        <source>%1不是普通文件。</source>
        <translation>%1 is not a regular file. </translation>
    </message>
    <message>
        <source>无法读取已有的文件%1：%2。</source>
        <translation>Cannot read the existing file %1: %2. </translation>
    </message>
    <message>
        <source>配置文件保存失败：%1（%2）。</source>
        <translation>Saving the settings file failed: %1 (%2).</translation>
    </message>
    <message>
        <source>无法打开端口%1：没有权限。该设备属于%2组：请执行 sudo adduser $USER %2，然后重新登录。</source>
        <translation>Cannot open port %1: no permission. The device belongs to the group %2: run sudo adduser $USER %2, then log in again.</translation>
    </message>
    <message>
        <source>无法打开端口%1：没有权限。您已加入%2组，但要注销并重新登录后才生效。</source>
        <translation>Cannot open port %1: no permission. You have joined the group %2, but that takes effect only after you log out and in again.</translation>
    </message>
    <message>
        <source>无法打开端口%1：没有权限。该设备（%2:%3，%4）只允许%2读写，加入用户组也无济于事：请执行 sudo setfacl -m u:$USER:rw %1（重新插拔后失效），或为它写一条带 TAG+=&quot;uaccess&quot; 的udev规则。</source>
        <translation>Cannot open port %1: no permission. Only %2 may read and write the device (%2:%3, %4), so joining a group does not help: run sudo setfacl -m u:$USER:rw %1 (lost when it is plugged in again), or write a udev rule with TAG+=&quot;uaccess&quot; for it.</translation>
    </message>
    <message>
        <source>无法打开端口%1：没有权限。</source>
        <translation>Cannot open port %1: no permission.</translation>
    </message>
    <message>
        <source>无法打开端口%1：没有权限（%2:%3，%4）。</source>
        <translation>Cannot open port %1: no permission (%2:%3, %4).</translation>
    </message>
    <message>
        <source>其中没有完整的设置副本（文件可能被截断）</source>
        <translation>it holds no whole copy of the settings (the file may have been cut short)</translation>
    </message>
    <message>
        <source>其中的设置副本已残缺</source>
        <translation>its copy of the settings is broken</translation>
    </message>
    <message>
        <source>其中的设置副本与校验值不符</source>
        <translation>its copy of the settings does not match its check</translation>
    </message>
    <message>
        <source>备份%1已损坏：%2。它不能恢复。</source>
        <translation>The backup %1 is damaged: %2. It cannot be restored.</translation>
    </message>
</context>
<context>
    <name>GuideWindow</name>
    <message>
        <source>VELM4.0 使用说明</source>
        <translation>VELM4.0 user guide</translation>
    </message>
    <message>
        <source>这个版本的VELM4.0没有带使用说明。</source>
        <translation>This build of VELM4.0 comes without its user guide.</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Bin File|*.bin|</source>
        <translation>Firmware file|*.bin|</translation>
    </message>
    <message>
        <source>固件没有升级。</source>
        <translation> The firmware was not upgraded.</translation>
    </message>
    <message>
        <source>固件更新中：已传输数据包:%1/总数据包数:%2</source>
        <translation>Upgrading firmware: packets sent: %1 / total packets: %2</translation>
    </message>
    <message>
        <source>配置文件 (*.ini)|*.ini||</source>
        <translation>Settings file (*.ini)|*.ini||</translation>
    </message>
    <message>
        <source>保存配置文件</source>
        <translation>Save settings file</translation>
    </message>
    <message>
        <source>选择配置文件</source>
        <translation>Choose a settings file</translation>
    </message>
    <message>
        <source>文件名太短，请重新选择</source>
        <translation>The file name is too short. Please choose another.</translation>
    </message>
    <message>
        <source>VELM尚未连接，配置文件没有上传：没有发送任何数据。请先连接VELM。</source>
        <translation>VELM is not connected, so the settings file was not uploaded: nothing was sent. Please connect VELM first.</translation>
    </message>
    <message>
        <source>配置文件上传完成！</source>
        <translation>Settings file uploaded!</translation>
    </message>
    <message>
        <source>滚转 敏捷性</source>
        <translation>Roll agility</translation>
    </message>
    <message>
        <source>滚转 感度</source>
        <translation>Roll gain</translation>
    </message>
    <message>
        <source>俯仰 敏捷性</source>
        <translation>Pitch agility</translation>
    </message>
    <message>
        <source>俯仰 感度</source>
        <translation>Pitch gain</translation>
    </message>
    <message>
        <source>尾旋翼 左自旋速度</source>
        <translation>Tail rotor left spin</translation>
    </message>
    <message>
        <source>尾旋翼 右自旋速度</source>
        <translation>Tail rotor right spin</translation>
    </message>
    <message>
        <source>尾旋翼 感度</source>
        <translation>Tail rotor gain</translation>
    </message>
    <message>
        <source>初学者模式</source>
        <translation>Beginner mode</translation>
    </message>
    <message>
        <source>F-3C模式</source>
        <translation>F-3C mode</translation>
    </message>
    <message>
        <source>温柔3D模式</source>
        <translation>Gentle 3D mode</translation>
    </message>
    <message>
        <source>激烈3D模式</source>
        <translation>Hard 3D mode</translation>
    </message>
    <message>
        <source>3D极限模式</source>
        <translation>Extreme 3D mode</translation>
    </message>
    <message>
        <source>重置 主旋翼</source>
        <translation>Reset main rotor</translation>
    </message>
    <message>
        <source>重置 尾旋翼</source>
        <translation>Reset tail rotor</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>固件升级 打开</source>
        <translation>Firmware upgrade: open</translation>
    </message>
    <message>
        <source>固件升级 开始升级</source>
        <translation>Firmware upgrade: start</translation>
    </message>
    <message>
        <source>演示单元</source>
        <translation>Demo unit</translation>
    </message>
    <message>
        <source>VELM陀螺仪已连接！</source>
        <translation>VELM gyro connected!</translation>
    </message>
    <message>
        <source>VELM尚未连接！</source>
        <translation>VELM is not connected!</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>固件文件 %1</source>
        <translation>Firmware file %1</translation>
    </message>
    <message>
        <source>%1 %2（发送了%3）</source>
        <translation>%1 %2 (sent %3)</translation>
    </message>
    <message>
        <source>VELM没有接受：%1</source>
        <translation>The VELM did not take: %1</translation>
    </message>
    <message>
        <source>标出的值还不在VELM中：按“上传配置文件”或更改一项设置发送它们。</source>
        <translation>The marked values are not on the VELM yet: press “Upload settings file” or change a setting to send them.</translation>
    </message>
    <message>
        <source>%1（尚未上传到VELM）</source>
        <translation>%1 (not yet on the VELM)</translation>
    </message>
    <message>
        <source>没有发送的值已放弃：显示的是VELM中的设置。</source>
        <translation> The values not sent were given up: the windows show the settings on the VELM.</translation>
    </message>
    <message>
        <source>已恢复出厂设置。</source>
        <translation>The factory settings were restored.</translation>
    </message>
    <message>
        <source>已使用预设参数。</source>
        <translation>The preset is in use.</translation>
    </message>
    <message>
        <source>配置文件已上传。</source>
        <translation>The settings file was uploaded.</translation>
    </message>
    <message>
        <source>备份已恢复。</source>
        <translation>The backup was restored.</translation>
    </message>
    <message>
        <source>之前的设置已备份：%1</source>
        <translation> The settings before it are in a backup: %1</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>撤销：把VELM恢复为这次操作之前的设置</source>
        <translation>Undo: give the VELM back the settings it had before this</translation>
    </message>
    <message>
        <source>已撤销：VELM已恢复为之前的设置！</source>
        <translation>Undone: the VELM has its earlier settings again!</translation>
    </message>
    <message>
        <source>VELM尚未连接，没有撤销：没有发送任何数据。请先连接VELM。</source>
        <translation>VELM is not connected, so nothing was undone: nothing was sent. Please connect VELM first.</translation>
    </message>
    <message>
        <source>VELM中的设置与之前的相同，没有发送任何数据。</source>
        <translation>The settings on the VELM are the same as before; nothing was sent.</translation>
    </message>
    <message>
        <source>。</source>
        <translation>.</translation>
    </message>
    <message>
        <source>VELM没有接受其中一些设置。</source>
        <translation>The VELM did not take some of the settings.</translation>
    </message>
    <message>
        <source>这个端口上的飞机没有USB身份：工具无法认出它，也就无法记住它的名字。</source>
        <translation>The aircraft on this port has no USB identity: the tool cannot tell it apart, so it cannot keep its name.</translation>
    </message>
    <message>
        <source>这是哪架飞机？（例如“450 练习机”）</source>
        <translation>Which aircraft is this? (e.g. “450 trainer”)</translation>
    </message>
    <message>
        <source>名字没有保存：无法写入 %1。</source>
        <translation>The name was not saved: %1 cannot be written.</translation>
    </message>
    <message>
        <source>断开</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>VELM已断开</source>
        <translation>VELM disconnected</translation>
    </message>
    <message>
        <source>这个USB适配器没有序列号：工具按它插在哪个USB口上认出它，插到别的USB口就认不出了。</source>
        <translation>This USB adapter has no serial number: the tool knows it by the USB socket it is plugged into, and will not know it in another socket.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>打开配置文件</source>
        <translation>Open settings file</translation>
    </message>
    <message>
        <source>保存配置文件</source>
        <translation>Save settings file</translation>
    </message>
    <message>
        <source>上传配置文件</source>
        <translation>Upload settings file</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>关于VELM4.0</source>
        <translation>About VELM4.0</translation>
    </message>
    <message>
        <source>VELM尚未连接！</source>
        <translation>VELM is not connected!</translation>
    </message>
    <message>
        <source>VELM陀螺仪已连接！</source>
        <translation>VELM gyro connected!</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>恢复备份…</source>
        <translation>Restore backup…</translation>
    </message>
    <message>
        <source>链路日志无法写入（%1），已停止记录。</source>
        <translation>The link log cannot be written (%1); logging has stopped.</translation>
    </message>
    <message>
        <source>使用说明</source>
        <translation>User guide</translation>
    </message>
    <message>
        <source>自动连接</source>
        <translation>Auto-connect</translation>
    </message>
    <message>
        <source>命名这架飞机…</source>
        <translation>Name this aircraft…</translation>
    </message>
</context>
<context>
    <name>PirouettePage</name>
    <message>
        <source>优化方向(正向)</source>
        <translation>Direction (normal)</translation>
    </message>
    <message>
        <source>优化方向(反向)</source>
        <translation>Direction (reversed)</translation>
    </message>
    <message>
        <source>退出检查</source>
        <translation>End check</translation>
    </message>
    <message>
        <source>检查优化方向</source>
        <translation>Check direction</translation>
    </message>
    <message>
        <source>还剩 %1 秒</source>
        <translation>%1 s left</translation>
    </message>
    <message>
        <source>时间到，十字盘已回平：请点击“退出检查”，再重新检查。</source>
        <translation>Time is up and the swash has levelled: press &quot;End check&quot;, then check again.</translation>
    </message>
</context>
<context>
    <name>QTabBar</name>
    <message>
        <source>Scroll Left</source>
        <translation>Scroll Left</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>Scroll Right</translation>
    </message>
</context>
<context>
    <name>RestoreBackupDialog</name>
    <message>
        <source>全部重置</source>
        <translation>Reset all</translation>
    </message>
    <message>
        <source>预设参数</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>上传配置文件</source>
        <translation>Upload settings file</translation>
    </message>
    <message>
        <source>固件升级</source>
        <translation>Firmware upgrade</translation>
    </message>
    <message>
        <source>恢复备份</source>
        <translation>Restore backup</translation>
    </message>
    <message>
        <source>备份保存在：%1</source>
        <translation>Backups are kept in: %1</translation>
    </message>
    <message>
        <source>备份</source>
        <translation>Backups</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Made before</translation>
    </message>
    <message>
        <source>固件版本</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>备份中的值</source>
        <translation>In the backup</translation>
    </message>
    <message>
        <source>还没有备份。</source>
        <translation>There are no backups yet.</translation>
    </message>
    <message>
        <source>请选择一个备份。</source>
        <translation>Choose a backup.</translation>
    </message>
    <message>
        <source>还没有VELM的设置，无法比较：请先连接VELM。</source>
        <translation>No settings from the VELM yet, so nothing to compare with: connect the VELM first.</translation>
    </message>
    <message>
        <source>这个备份与VELM当前的设置相同。</source>
        <translation>This backup is the same as the VELM&apos;s present settings.</translation>
    </message>
    <message>
        <source>恢复这个备份将更改VELM中的以下%1项设置：</source>
        <translation>Restoring this backup changes these %1 settings in the VELM:</translation>
    </message>
    <message>
        <source>打开备份文件夹</source>
        <translation>Open the backups folder</translation>
    </message>
    <message>
        <source>无法打开备份文件夹：%1</source>
        <translation>Cannot open the backups folder: %1</translation>
    </message>
    <message>
        <source>已损坏</source>
        <translation>Damaged</translation>
    </message>
    <message>
        <source>%1（已损坏）</source>
        <translation>%1 (damaged)</translation>
    </message>
    <message>
        <source>飞机</source>
        <translation>Aircraft</translation>
    </message>
    <message>
        <source>只看这架</source>
        <translation>This aircraft only</translation>
    </message>
    <message>
        <source>这个端口上的飞机没有USB身份：列出所有备份。</source>
        <translation>The aircraft on this port has no USB identity: every backup is listed.</translation>
    </message>
    <message>
        <source>只列出现在连接的飞机的备份。</source>
        <translation>Lists only the backups of the aircraft connected now.</translation>
    </message>
    <message>
        <source>只列出“%1”的备份。</source>
        <translation>Lists only the backups of “%1”.</translation>
    </message>
    <message>
        <source>未命名</source>
        <translation>Unnamed</translation>
    </message>
    <message>
        <source>这个USB适配器没有序列号：工具按它插在哪个USB口上认出它。</source>
        <translation>This USB adapter has no serial number: the tool knows it by the USB socket it was plugged into.</translation>
    </message>
    <message>
        <source>这架飞机还没有备份。取消“只看这架”可以看到其他的备份。</source>
        <translation>This aircraft has no backups yet. Untick “This aircraft only” to see the other backups.</translation>
    </message>
</context>
<context>
    <name>SettingsFileCommands</name>
    <message>
        <source>配置文件中的设置与VELM中的相同，没有发送任何数据。</source>
        <translation>The settings in the file are the same as in the VELM; nothing was sent.</translation>
    </message>
    <message>
        <source>上传配置文件将更改VELM中的以下%1项设置：</source>
        <translation>Uploading the settings file changes these %1 settings in the VELM:</translation>
    </message>
    <message>
        <source>文件中的值</source>
        <translation>In the file</translation>
    </message>
    <message>
        <source>上传</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>VELM尚未连接，备份没有恢复：没有发送任何数据。请先连接VELM。</source>
        <translation>The VELM is not connected, so the backup was not restored: nothing was sent. Connect the VELM first.</translation>
    </message>
    <message>
        <source>备份与VELM中的设置相同，没有发送任何数据。</source>
        <translation>The backup is the same as the settings in the VELM; nothing was sent.</translation>
    </message>
    <message>
        <source>备份已恢复！</source>
        <translation>The backup has been restored!</translation>
    </message>
    <message>
        <source>固件升级前的备份无法读取：%1</source>
        <translation>The backup made before the firmware upgrade cannot be read: %1</translation>
    </message>
    <message>
        <source>固件升级后，VELM中的设置与升级前的备份不同（新固件可能已恢复出厂设置）。恢复升级前的设置吗？</source>
        <translation>After the firmware upgrade the VELM&apos;s settings differ from the backup made before it (new firmware may start from factory settings). Restore the settings from before the upgrade?</translation>
    </message>
    <message>
        <source>备份中的值</source>
        <translation>In the backup</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>升级前的设置已恢复！</source>
        <translation>The settings from before the upgrade have been restored!</translation>
    </message>
</context>
<context>
    <name>SetupWizard</name>
    <message>
        <source>调机向导完成！</source>
        <translation>Setup wizard complete!</translation>
    </message>
    <message>
        <source>VELM尚未连接！更改不会发送到陀螺仪。</source>
        <translation>VELM is not connected! Changes do not reach the gyro.</translation>
    </message>
</context>
<context>
    <name>SignalMonitorPage</name>
    <message>
        <source>未连接</source>
        <translation>Not connected</translation>
    </message>
</context>
<context>
    <name>TailPage</name>
    <message>
        <source>尾桨舵机(正向)</source>
        <translation>Tail servo (normal)</translation>
    </message>
    <message>
        <source>尾桨舵机(反向)</source>
        <translation>Tail servo (reversed)</translation>
    </message>
</context>
<context>
    <name>TransferRunner</name>
    <message>
        <source>VELM尚未连接，预设参数没有发送：没有发送任何数据。请先连接VELM。</source>
        <translation>VELM is not connected, so the preset was not sent: nothing was sent. Please connect VELM first.</translation>
    </message>
    <message>
        <source>VELM尚未连接，没有恢复出厂设置：没有发送任何数据。请先连接VELM。</source>
        <translation>VELM is not connected, so the factory settings were not restored: nothing was sent. Please connect VELM first.</translation>
    </message>
    <message>
        <source>VELM没有接受以下%1项设置，它保留了自己的值。VELM中的设置就是表中“VELM中的值”。</source>
        <translation>The VELM did not take the following %1 setting(s) and kept its own values. The settings on the VELM are those under “In the VELM”.</translation>
    </message>
    <message>
        <source>发送的值</source>
        <translation>Value sent</translation>
    </message>
    <message>
        <source>VELM没有回报它的设置：无法确认设置已写入。请检查连接，然后重新连接查看VELM中的设置。</source>
        <translation>The VELM did not report its settings, so it is not known whether they were written. Check the connection, then connect again to see the settings on the VELM.</translation>
    </message>
    <message>
        <source>与VELM的连接在确认之前断开了：无法确认设置已写入。请重新连接查看VELM中的设置。</source>
        <translation>The connection to the VELM was lost before it confirmed the settings, so it is not known whether they were written. Connect again to see the settings on the VELM.</translation>
    </message>
</context>
<context>
    <name>UpgradeTexts</name>
    <message>
        <source>已发送%1/%2个数据包</source>
        <translation>%1 of %2 packets sent</translation>
    </message>
    <message>
        <source>%1秒</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1分%2秒</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>开始前，VELM当前的设置会先保存为备份。</source>
        <translation>VELM&apos;s present settings are saved as a backup first.</translation>
    </message>
    <message>
        <source>VELM的设置还没有读取过，所以不会备份：要备份，请先按“连接”。</source>
        <translation>VELM&apos;s settings have not been read yet, so no backup is made: for one, press &quot;Connect&quot; first.</translation>
    </message>
    <message>
        <source>不会备份VELM的设置。</source>
        <translation>No backup of VELM&apos;s settings is made.</translation>
    </message>
    <message>
        <source>用这个文件升级VELM的固件吗？

文件：%1
大小：%2字节（%3个数据包）
预计用时：约%4（9600波特）

%5</source>
        <translation>Upgrade VELM&apos;s firmware with this file?

File: %1
Size: %2 bytes (%3 packets)
Expected time: about %4 (9600 baud)

%5</translation>
    </message>
    <message>
        <source>固件升级正在等待VELM的引导程序应答。现在退出会中断升级。

仍要退出吗？</source>
        <translation>The firmware upgrade is waiting for VELM&apos;s loader to answer. Quitting now stops the upgrade.

Quit anyway?</translation>
    </message>
    <message>
        <source>固件升级正在进行（已发送%1/%2个数据包）。现在退出会中断升级，VELM将停留在引导程序中，需要重新升级。

仍要退出吗？</source>
        <translation>A firmware upgrade is under way (%1 of %2 packets sent). Quitting now stops it: VELM stays in its loader and has to be upgraded again.

Quit anyway?</translation>
    </message>
    <message>
        <source>VELM仍在引导程序中，请重新升级。</source>
        <translation>VELM is still in its loader: run the upgrade again.</translation>
    </message>
    <message>
        <source>请先打开升级文件！</source>
        <translation>Please open a firmware file first!</translation>
    </message>
    <message>
        <source>VELM的引导程序没有应答，固件没有改变。请检查数据线和端口，给VELM重新通电，然后重新升级。</source>
        <translation>VELM&apos;s loader did not answer; the firmware is unchanged. Check the cable and the port, power VELM up again, then run the upgrade again.</translation>
    </message>
    <message>
        <source>握手失败：VELM发来了数据，但不是引导程序的应答，固件没有改变。请给VELM重新通电，然后重新升级。</source>
        <translation>Handshake failed: VELM sent data, but not its loader&apos;s answer; the firmware is unchanged. Power VELM up again, then run the upgrade again.</translation>
    </message>
    <message>
        <source>升级超时：第%1个数据包（共%2个）发送了%3次，VELM都没有应答。</source>
        <translation>Upgrade timed out: packet %1 of %2 went out %3 times and VELM never answered. </translation>
    </message>
    <message>
        <source>接收错误：VELM拒收了第%1个数据包（共%2个），共发送了%3次。</source>
        <translation>Receive error: VELM refused packet %1 of %2, sent %3 times. </translation>
    </message>
    <message>
        <source>传输已被VELM取消（%1）。</source>
        <translation>VELM cancelled the transfer (%1). </translation>
    </message>
    <message>
        <source>全部%1个数据包已传输，但VELM拒绝了传输结束（共发送了%2次）。</source>
        <translation>All %1 packets went through, but VELM refused the end of the transfer (sent %2 times). </translation>
    </message>
    <message>
        <source>全部%1个数据包已传输，但VELM没有确认传输结束。请给VELM重新通电并连接；若连接不上，请重新升级。</source>
        <translation>All %1 packets went through, but VELM did not confirm the end of the transfer. Power VELM up again and connect; if it does not connect, run the upgrade again.</translation>
    </message>
    <message>
        <source>与VELM的连接已断开，固件没有改变。请插好数据线，然后重新升级。</source>
        <translation>The link to VELM is gone; the firmware is unchanged. Plug the cable in, then run the upgrade again.</translation>
    </message>
    <message>
        <source>升级中与VELM的连接断开了（%1）。VELM可能仍在引导程序中：请插好数据线，然后重新升级。</source>
        <translation>The link to VELM went away during the upgrade (%1). VELM may still be in its loader: plug the cable in, then run the upgrade again.</translation>
    </message>
    <message>
        <source>升级已中断：VELM的引导程序还没有应答过，固件没有改变。请给VELM重新通电。</source>
        <translation>The upgrade was stopped: VELM&apos;s loader had not answered yet; the firmware is unchanged. Power VELM up again.</translation>
    </message>
    <message>
        <source>升级已中断（%1）。</source>
        <translation>The upgrade was stopped (%1). </translation>
    </message>
    <message>
        <source>固件更新完成！VELM已确认收到全部%1个数据包。请按“连接”重新连接VELM。</source>
        <translation>Firmware upgrade complete! VELM confirmed all %1 packets. Press &quot;Connect&quot; to connect VELM again.</translation>
    </message>
</context>
</TS>
